// Base of buttons, toggles, sliders and text inputs. One that is not interactable still stops the pointer, and does
// nothing with it.
#pragma once

#include "engine/input/Interactive.h"

namespace reelpath {

class Control : public Interactive {
public:
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

private:
    bool interactable_ = true;
};

}  // namespace reelpath
