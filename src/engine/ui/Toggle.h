// A switch that a click flips. Among the toggles below one ToggleGroup, at most one is on.
#pragma once

#include "engine/system/Signal.h"
#include "engine/ui/Control.h"

namespace reelpath {

// Makes the toggles below its object a set of choices: a click on the chosen one leaves it on.
class ToggleGroup : public Component {};

class Toggle : public Control {
public:
    bool IsOn() const { return on_; }
    void SetOn(bool on);

    // The object that is shown while the toggle is on.
    void SetCheckmark(Ref<SceneObject> checkmark);

    Signal<bool> onValueChanged;

private:
    void OnPointerClick(const PointerEvent&) override;

    bool on_ = false;
    Ref<SceneObject> checkmark_;
};

}  // namespace reelpath
