// Whether a pop-up of the "UI" group may take Escape: no dialog or other pop-up is open, and it is the topmost screen.
#pragma once

#include "core/GameManager.h"
#include "core/form/UIFormId.h"
#include "framework/ui/UIComponent.h"

namespace reelpath {

inline bool IsTopOfUI(const UIFormLogic& form) {
    const UIGroup* dialogs = GameManager::UI().GetUIGroup(UIGroupName::Dialog);
    const UIGroup* screens = GameManager::UI().GetUIGroup(UIGroupName::UI);
    return (!dialogs || dialogs->UIFormCount() == 0) && screens && screens->CurrentUIForm() == &form;
}

}  // namespace reelpath
