// The collection screen's third page: a chip per character and, in a scroll view, a card per titbit of the selected
// one (locked, for sale, new or played), with how many are unlocked and the player's roses.
#pragma once

#include "core/GameEvents.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class MemoryForm;

class TitbitsPage {
public:
    explicit TitbitsPage(MemoryForm& form) : form_(form) {}

    // When the form is first created: finds the page's widgets below "HighlightsUI".
    void Bind();
    void OpenTitbits();
    // A purchase in the unlock dialog: draws the progress and the cards again.
    void OnTitbitUnlock(const TitbitUnlockEventArgs& e);
    // The form's close: the cards' pulses end with the screen.
    void OnClose();

private:
    MemoryForm& form_;
};

}  // namespace reelpath
