// The right page of the memory book: a character's six moments, locked, new or played, and how many are open. A new
// moment is announced to the server before it plays on the replay screen; a played one plays at once.
#pragma once

#include <map>
#include <vector>

#include "core/content/CollectionRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace reelpath {

class UGuiForm;

class MemoryBookMoments {
public:
    explicit MemoryBookMoments(UGuiForm& form) : form_(form) {}

    // Finds the widgets of a right page ("Page{2n}/Right"), in the order of the spreads.
    void AddPage(SceneObject& right);
    // From 0; any other number leaves the selection as it is.
    void SelectPage(int index);

    void SetMomentInfo(const DRCharacter& character);

private:
    struct RightPage {
        Ref<SceneObject> root;
        Ref<Slider> slider;
        Ref<Label> progress;
        Ref<Label> total;
        Ref<SceneObject> completeState;
    };

    void OnClickMoment(const DRCharacter& character, int index, bool isNew, bool opened, Ref<SceneObject> slot);
    void SetMomentProgress(int characterId);
    RightPage* Selected();

    UGuiForm& form_;
    std::vector<RightPage> pages_;
    int selected_ = -1;
    // By character, then moment number: open (unlocked or played) as last drawn.
    std::map<int, std::map<int, bool>> dicMomentState;
};

}  // namespace reelpath
