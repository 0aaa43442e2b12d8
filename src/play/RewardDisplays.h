// The play screen's reward displays: the favor banner (a heart, the character's name and a counted "+5") and the
// combination bar (the counter's name over a bar that moves from the old value to the new). Each hides itself after a
// few seconds and then lets the pop-up queue bring up what waited behind it. While a level-up or an achievement
// pop-up is open, a change waits in that queue instead.
#pragma once

#include <string>

#include "api/Messages.h"
#include "core/content/Rows.h"
#include "engine/anim/Routine.h"
#include "engine/scene/Component.h"
#include "net/PopupQueue.h"

namespace reelpath {

class CombinationScores;
class Label;
class Image;
class Slider;
class UGUISpriteAnimation;

class RewardDisplays {
public:
    // `form` owns the routines; `scores` holds the story's counters, the current drama's change included.
    RewardDisplays(Component& form, const CombinationScores& scores);
    RewardDisplays(const RewardDisplays&) = delete;

    // Once a frame, with the clip's whole second. `afterClipLoopRuns`: the drama's own clip is over and its wait loop,
    // or its clue hunt, runs.
    void RunTriggers(const DRDrama& drama, int second, bool afterClipLoopRuns);
    // For another drama.
    void ResetDisplayState();
    // The combination change of this drama has been handled, shown or not.
    bool bDisplayedComValueChange = false;

    // Each fills the due change's fields when it answers true.
    bool IsShowComValueChange(const DRDrama& drama, bool afterClipLoopRuns);
    bool IsShowMixComValueChange(const DRDrama& drama, bool afterClipLoopRuns);
    bool IsShowFavorChange(const DRDrama& drama);

    // The shows answer whether anything came up.
    bool UpdateFavorInfo(int characterId, int change);
    bool SetCombinationInfo(const ComValueChange& change);
    bool SetMixCombinationInfo(const MixComValueChange& change);
    // After a pass: a first level-up opens its pop-up, or waits behind what is on screen.
    static void ShowFavorLevelUp(const v1::FavorReward& favorReward);

    // The favor banner on screen, if any, names its character in the present language.
    void Relabel();

    bool IsExistFavorOrCombination() const;
    bool IsFavorShown() const;
    bool IsComShown() const;

    // The screen closes: nothing that runs may reach it, or the next opening, any more.
    void Close();

private:
    // What the bar needs of a plain or a mixed combination's row.
    struct Bar {
        int name = 0;
        int targetValue = 0;
    };
    bool ShowCombination(const Bar* row, bool bAdd, int curValue, int changeValue, bool plain);
    void OnFavorAniPlayEnd(bool gain, int amount);
    void HideFavorVisable();
    Routine DelayHideFavor();
    void HideFavor();
    void HideCombinationVisable();
    void HideCombination();
    static void RemoveHideComTimer();
    void ShowOrQueue(PopupQueue::Entry entry);

    Component& form_;
    const CombinationScores& scores_;

    Ref<SceneObject> favorTrans;
    Ref<UGUISpriteAnimation> spriteAnimation;
    Ref<Label> favorText;
    Ref<SceneObject> comObj;
    Ref<Label> comName;
    Ref<Label> comPercent;
    Ref<Slider> comSlider;
    Ref<Image> comUp;
    Ref<Image> comDown;
    RoutineHandle hideFavor_;

    // The due changes, as the checks leave them.
    const DRCombination* changeComCfg = nullptr;
    bool bAddCom = false;
    int curComValue = 0;
    int changeComValue = 0;
    const DRMixedCombination* changeMixComCfg = nullptr;
    bool bAddMixCom = false;
    int curMixComValue = 0;
    int changeMixComValue = 0;
    int changeFavorRoleId = 0;
    int changeNum = 0;
    std::string characterName;
    // The banner's character, and what its text says of the change so far.
    const DRCharacter* favorCharacter_ = nullptr;
    int favorCount_ = 0;
    bool favorGain_ = true;

    bool bDisplayedMixComValueChange = false;
    bool bDisplayedFavorValueChange = false;
};

}  // namespace reelpath
