/*
 * Stores, shows and reports the state, and turns off the group's other toggles when this one goes
 * on.
 */
#include "engine/ui/Toggle.h"

namespace reelpath {

void Toggle::SetOn(bool on) {
    if (std::exchange(on_, on) == on) return;
    if (checkmark_) checkmark_->SetActive(on);
    if (const auto* group = Object().GetInParents<ToggleGroup>(); group && on) {
        // The others report false before this one reports true. Turning off skips this loop, so
        // the calls do not go round.
        for (Toggle* other : group->Object().GetAllInTree<Toggle>()) {
            if (other != this) other->SetOn(false);
        }
    }
    onValueChanged.Emit(on);
}

void Toggle::SetCheckmark(Ref<SceneObject> checkmark) {
    checkmark_ = std::move(checkmark);
    if (checkmark_) checkmark_->SetActive(on_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!on_ || Object().GetInParents<ToggleGroup>());
}

}  // namespace reelpath
