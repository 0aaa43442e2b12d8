// Reports a press and release on its object. Its looks are the layout's business.
#pragma once

#include "engine/system/Signal.h"
#include "engine/ui/Control.h"

namespace reelpath {

class Button : public Control {
public:
    Signal<> onClick;

private:
    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Emit();
    }
};

}  // namespace reelpath
