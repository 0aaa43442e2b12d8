// Two small overlays of the play screen: the task banner, which fades in with the drama's task at a set second, one
// jittering line per line of its text, and fades out a few seconds later; and the CS target of a CS story, its count
// against its target with a bar, with timed tips over the picture.
#pragma once

#include "core/content/Rows.h"
#include "engine/anim/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class Image;
class Label;

class TaskBanner {
public:
    explicit TaskBanner(Component& form);
    TaskBanner(const TaskBanner&) = delete;

    // Once a frame, with the clip's whole second. `afterClipLoopRuns`: the drama's own clip is over and what follows it
    // (its wait loop, its clue hunt, its chat) runs.
    void RunTrigger(const DRDrama& drama, int second, bool afterClipLoopRuns);
    static bool IsShowTask(const DRDrama* drama, bool afterClipLoopRuns);
    void SetTask(const DRDrama& drama);
    // The banner on screen, if any, in the present language; it stays as long as it was to.
    void Relabel(const DRDrama& drama);
    // The banner of this drama has been handled, shown or not.
    bool bDisplayedTask = false;

    // Shows or hides the CS area for the drama just entered, with the story's count.
    void ShowCSTarget(const DRDrama* drama, int CSComNum);
    // The count after a seek that may have forgotten hits.
    void RefreshCSQteFinishNum(const DRDrama* drama, int CSComNum);
    bool IsCSShown() const { return csObj->IsActive(); }
    // Once a frame, with the clip's time in seconds.
    void ShowCSTips(const DRDrama& drama, double t);

    // Takes the banner away at once, as when the player has chosen.
    void HideTask();
    // For another drama, or a closed screen: hides both, and stops what is under way.
    void Reset();

    // Seconds the banner stays before it fades.
    float hideTaskTime = 3;

private:
    void FillTaskLines(const DRDrama& drama);
    void SetTaskHide();
    Routine DelayHideTask();
    void HideTaskDisplay();
    void SetCSTarget(const DRMixedCombination& row, int CSComNum);

    Component& form_;
    Ref<SceneObject> taskObj;
    Ref<SceneObject> TaskVLG;
    Ref<SceneObject> TaskText;
    Ref<SceneObject> csObj;
    Ref<SceneObject> csTarget;
    Ref<SceneObject> csTips;
    Ref<Image> CSSlider;
    Ref<Label> CSTarget;
    Ref<Image> CSTargetDesc;
    Ref<Image> CSTipsBottomBg;
    Ref<Image> CSTipsBg;
    Ref<Label> CSTipsText;
    RoutineHandle hideTask_;
};

}  // namespace reelpath
