// The story map's progress bar: the chapter's name and completion, and the reward marks at every quarter, which the
// player claims for roses once the chapter is that far.
#pragma once

#include <functional>
#include <map>

#include "api/Messages.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class Button;
class Label;
class Slider;
class UGuiForm;

class StorylineProgress {
public:
    // Sends a claim; the callback gets the roses of its gear.
    using Claim = std::function<void(v1::GetChapterRewardReq, std::function<void(int)>)>;

    StorylineProgress(UGuiForm& form, Claim claim);
    StorylineProgress(const StorylineProgress&) = delete;

    void SetProgress(int chapterId);
    // All the marks' reward buttons; off while a claim is under way.
    void EnableRewardButtons(bool enabled);

private:
    void ClaimReward(int chapterId, int mark);

    UGuiForm& form_;
    Claim claim_;
    Ref<SceneObject> percentParent;
    Ref<Slider> slider;
    Ref<Label> percentText;
    Ref<Label> chapterNameText;
    std::map<int, Ref<Button>> dicChapterRewardBtn;
};

}  // namespace reelpath
