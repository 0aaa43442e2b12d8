// The end-of-chapter screen's favor animation: slot by slot, each character's bar fills or empties, the level label
// changes, and at each new level the portrait of that level burns in over the old one.
#pragma once

#include <array>
#include <vector>

#include "api/Messages.h"
#include "core/content/CollectionRows.h"
#include "core/effects/UIDissolve.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "engine/anim/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "story/ChapterEndRules.h"

namespace reelpath {

class UGuiForm;

class ChapterEndFavorAni {
public:
    struct Input {
        // "Chapter_N"; empty when the layout has none for the chapter.
        Ref<SceneObject> chapterGroup;
        // In slot order; only the first five have a slot.
        std::vector<const DRCharacter*> characters;
        std::array<bool, kChapterEndSlots> horizontal{};
        v1::CompleteChapterResp data;
    };

    // What the animation keeps of one slot across its waits.
    struct Slot {
        const DRCharacter* dRCharacter = nullptr;
        bool bHorizontal = false;
        Ref<Image> picImg;
        Ref<Image> NextPic;
        Ref<UIDissolve> uiDissolve;
        Ref<CanvasGroup> cg;
        Ref<SceneObject> FavorTrans;
        Ref<Slider> slider;
        Ref<Image> imgProgress;
        Ref<UGUISpriteAnimation> spriteAni;
        Ref<Label> levelTxt;
        Ref<CanvasGroup> levelCG;
        int initValue = 0;
        int initLv = 0;
        int finalValue = 0;
        int finalLv = 0;
        int diffLv = 0;
        int j = 0;
    };

    // The form runs the routines and plays the sounds.
    explicit ChapterEndFavorAni(UGuiForm& form) : form_(form) {}

    // The slots' widgets and their favor before and after the chapter, as the screen first shows them.
    static void SetStartingSlot(SceneObject& slot, const DRCharacter& character, bool horizontal,
                                const v1::CompleteChapterResp& data);

    Routine PlayFavorAni(Input input);
    // Of the ribbons that a level-up set off; the favor routine itself belongs to the form.
    void Stop() const { ribbonsRoutine.Stop(); }

private:
    static Slot SetUpSlot(SceneObject& object, const DRCharacter& character, bool horizontal,
                          const v1::CompleteChapterResp& data);
    Routine RiseLevels(Slot slot, FavorScale scale);
    Routine FallLevels(Slot slot, FavorScale scale);
    Routine PlayRibbonsAni(Ref<UGUISpriteAnimation> spAni, float delay);
    void LevelUp(const Slot& slot, int level);

    UGuiForm& form_;
    RoutineHandle ribbonsRoutine;
};

}  // namespace reelpath
