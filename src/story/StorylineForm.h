// The story map of one chapter: its stories as a graph with the player's progress, the progress bar with its reward
// marks, the character badges and the favor filter, and the way back to the chapter list. It is opened with a chapter
// id. The members each own one job; this class loads the chapter's layout, asks the server and hands on its answers.
#pragma once

#include <optional>
#include <vector>

#include "core/form/UGuiForm.h"
#include "engine/system/Signal.h"
#include "net/AwaitedCalls.h"
#include "story/StorylineFavor.h"
#include "story/StorylineNodes.h"
#include "story/StorylineProgress.h"
#include "story/StorylineScroll.h"

namespace reelpath {

class RawImage;

class StorylineForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<StorylineForm>& type);

    // For a copy of the map outside the form framework, as the ending screen draws behind itself. Each of the two
    // replies of UpdateInfo fires an EndingEventArgs, with 1 for the first and 2 for the second.
    void InitUI(int chapterId);
    void UpdateInfo(int chapterId);

    int ChapterId() const { return nodes_.ChapterId(); }
    StorylineNodes& Nodes() { return nodes_; }
    StorylineScroll& Scroll() { return *scroll_; }
    StorylineFavor& Favor() { return *favor_; }

    // Makes the chapter's layout the content's only child and draws its nodes; false when the chapter has none.
    bool LoadCurStoryline();
    // Draws the nodes and lines again, then sizes the content and locates the current story.
    void UpdateNodeInfo();

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;
    void OnUpdate(float, float) override;

    void SetStorylineImage();
    void ReqChapterReward(v1::GetChapterRewardReq request, std::function<void(int)> callback);
    // Asks for the chapters and for the favor; each step runs on its reply, while this form lives.
    void RequestRefresh(std::function<void()> afterChapter, std::function<void()> afterFavor);

    void OnClickReturn();
    void OnClickLocate();
    void OnReturnPointEnter();
    void OnReturnPointExit();
    void PlayHoverSound() { PlayUISound(UISound::Hover); }

    StorylineNodes nodes_{*this};
    std::optional<StorylineScroll> scroll_;
    std::optional<StorylineProgress> progress_;
    std::optional<StorylineFavor> favor_;
    Ref<RawImage> Bg;
    Ref<SceneObject> IndexImg;
    Ref<SceneObject> btnReturn;
    Ref<SceneObject> storylineParent;
    std::vector<Subscription> events_;
    // The replies of the copy's refresh that have come.
    int reqFinishNum_ = 0;
    // Only the screen's own requests: a copy behind the ending screen shows no wait.
    AwaitedCalls waiting_;
};

}  // namespace reelpath
