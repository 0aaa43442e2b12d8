// The timed prompts of a prompt drama: rings that come up over the running picture at set seconds, each to be clicked
// before its countdown runs out. It counts the hits, and forgets the hits of prompts that a seek back has put ahead of
// the picture again.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/content/Rows.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class TimedPrompts {
public:
    struct Calls {
        // A prompt came up over the picture.
        std::function<void()> onShown;
        // By how many hits the count has gone up or down.
        std::function<void(int)> onCountChanged;
    };

    // `qteTrans` holds the hidden template "Prompt". `qteComIds` is the record that the pass sends.
    TimedPrompts(SceneObject& qteTrans, std::vector<int>& qteComIds, Calls calls);
    TimedPrompts(const TimedPrompts&) = delete;

    // When a clip of the drama starts.
    void GetQteData(const DRDrama& drama);
    // Once a frame, with the picture's time in seconds.
    void ShowQte(double curTime);
    bool IsQteShowing() const;
    // The prompts hit and not forgotten since the clip started. It is the number of ids that the pass will send, so a
    // prompt hit twice, around a seek back, counts once.
    int qteDoneNum() const { return static_cast<int>(qteComIds.size()); }
    bool IsReached() const { return qteDoneNum() >= qteTarget; }

    // For another drama: forgets the hits and the target.
    void Reset();
    // Forgets which prompts have come up, so that they can come again.
    void ResetDisplayState();
    void RemoveQteItems();

    int qteTarget = 0;

private:
    // Each prompt is hit or missed by itself.
    enum class Result { Waiting, Hit, Missed };
    struct Prompt {
        Ref<SceneObject> item;
        Result result = Result::Waiting;
    };

    void SetQteInfo(int id, const DRQte& qte);
    Prompt& PromptOf(int id);
    void OnHit(int id);
    void OnMiss(int id);
    void PlayDoneAni(int id);
    void HideQTE(int id);

    Ref<SceneObject> qteTrans;
    Ref<SceneObject> qteRootTrans;
    std::vector<int>& qteComIds;
    Calls calls_;
    std::map<int, Prompt> dicQteTrans;
    std::vector<int> qteIds;
    std::vector<int> qteShowIds;
};

}  // namespace reelpath
