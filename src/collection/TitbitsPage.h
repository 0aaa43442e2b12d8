// The collection screen's third page: a chip per character and, in a scroll view, a card per titbit of the selected
// one (locked, for sale, new or played), with how many are unlocked and the player's roses. The titbits are fetched
// on every showing; the row then scrolls to the card most worth a look and the page comes in with the clip "titbits".
#pragma once

#include <map>
#include <vector>

#include "core/GameEvents.h"
#include "core/content/Rows.h"
#include "engine/anim/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace reelpath {

class MemoryForm;

class TitbitsPage {
public:
    static constexpr std::string_view kClip = "titbits";

    explicit TitbitsPage(MemoryForm& form) : form_(form) {}

    // When the form is first created: finds the page's widgets below "HighlightsUI".
    void Bind();
    void OpenTitbits();
    // A purchase in the unlock dialog: draws the progress and the cards again.
    void OnTitbitUnlock(const TitbitUnlockEventArgs& e);
    // The form's close: the cards' pulses end with the screen.
    void OnClose();

    // Kept across closes, so that the page opens again at the character chosen last; 0 takes the first.
    int SelectCharacterId() const { return SelectCharacterId_; }

private:
    void SetTitbitsCharacterInfo();
    void OnClickCharacter(int characterId);
    void SetChipSelected(SceneObject& chip, bool selected);
    void RebuildChips();
    void ResetTitbitsUI();
    void SetTitbitsProgress();
    void SetTitbitsInfo();
    void DrawCard(SceneObject& card, const DRTitbits& row);
    void OnClickTitbit(SceneObject& card, const DRTitbits& row, int state);
    void LocateTitbitsPos(int characterId);
    void PlayTitbitsAni();
    void StopPulse(const SceneObject& card);
    void StopPulses();

    MemoryForm& form_;

    Ref<SceneObject> HighlightsUI;
    Ref<CanvasGroup> bgLeft_;
    Ref<CanvasGroup> progressGroup_;
    Ref<CanvasGroup> tokenGroup_;
    Ref<HorizontalLayout> characterHLG;
    Ref<CanvasGroup> characterGroup_;
    Ref<ScrollView> scrollRect;
    Ref<CanvasGroup> contentGroup_;
    Ref<HorizontalLayout> horizontalLayoutGroup;
    Ref<Slider> progressSlider;
    Ref<Label> progressCurText;
    Ref<Label> progressTotalText;
    Ref<Label> roseNumText;

    int SelectCharacterId_ = 0;
    std::map<int, Ref<SceneObject>> dicCharacterTrans;
    std::map<int, std::map<int, Ref<SceneObject>>> dicTitbitsTrans;
    int CurTitbitsId = 0;
    // The endless pulse of a card's icon while it is for sale and affordable, by card; one at most for each.
    std::map<const SceneObject*, Tween> pulses_;
    // Bumped by every showing and close, so that a list that answers late draws nothing.
    int showing_ = 0;
};

}  // namespace reelpath
