// The clue hunt of a clue drama: once its clip has played, clue items lie over the looping task clip. A clue is
// explored by a click, which opens a panel about it or plays its own clip, maybe after a loading bar; once enough are
// done, the end button hands the drama on.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/content/Rows.h"
#include "engine/anim/Routine.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class ClueHunt {
public:
    struct Calls {
        // Plays a clip of the drama's story on the shared player.
        std::function<void(const std::string& clip, bool loop)> playVideo;
        std::function<void()> hideControls;
        // The end button was clicked.
        std::function<void()> onEnd;
    };

    // `opt_clue_ids` is the record that the pass sends.
    ClueHunt(Component& form, std::vector<int>& opt_clue_ids, Calls calls);
    ClueHunt(const ClueHunt&) = delete;

    // When a clip of the drama has ended: its own, or a video clue's.
    void SetCollectPlayNext(const DRDrama& drama);
    // The return button, while a video clue plays: back to the clues, with that one not done.
    void ReturnCollectPlay();
    // What the return button does now.
    bool IsPlayingClue() const;
    // For the reply to the pass.
    void EnableEnd();
    void StopCollectLoading();
    // For another drama. What was done in each drama is kept for the form's life.
    void Reset();

    bool IsShown() const { return collectObj->IsActive(); }
    bool IsHunting() const { return bCollectVideoOver; }
    bool IsDone(int clueId) const { return clueFinished.contains(clueId); }
    int LastClue() const { return opt_clue_id; }
    const std::map<int, std::vector<int>>& FinishedClues() const { return dicFinishedClueIds; }

    // Bound in the layout.
    void OnClickCollectUIClose();
    void OnClueEndPointEnter(SceneObject& label);
    void OnClueEndPointExit(SceneObject& label);

private:
    void OnSetCollect();
    void PlayCollectTaskVideo();
    void SetItem(int clueId, const DRClue& clue);
    void OnClickClue(int clueId);
    void SetCollectOpt(const DRClue& clue);
    void PlayCollect(const DRClue& clue);
    void OpenCollectUI(const DRClue& clue);
    void OnCloseCollectUI();
    void SetFinished(int clueId);
    void FadeOthers(int clueId, float from, float to);
    void OnCluePointEnter(SceneObject& obj);
    void OnCluePointExit(SceneObject& obj);
    void PlayClueEndAni();
    void OnClickEnd();
    Routine LoadingDotsRoutine();

    Component& form_;
    std::vector<int>& opt_clue_ids;
    Calls calls_;
    const DRDrama* drama_ = nullptr;

    Ref<SceneObject> collectObj;
    Ref<SceneObject> collectItemParent;
    Ref<SceneObject> collectItem;
    Ref<SceneObject> collectUI;
    Ref<SceneObject> collectUIRoot;
    Ref<SceneObject> collectSlider;
    Ref<SceneObject> btn_clue_end;
    Ref<SceneObject> clueGuideAni;

    std::map<int, Ref<SceneObject>> clueTrans;
    std::map<int, bool> clueFinished;
    int clueFinishedNum = 0;
    int clueTarget = 0;
    int opt_clue_id = 0;
    bool IsClickClueItem = false;
    bool bCollectVideoOver = false;
    std::map<int, std::vector<int>> dicFinishedClueIds;
    RoutineHandle collectLoadingRoutine;
};

}  // namespace reelpath
