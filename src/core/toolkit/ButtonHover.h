// Tells its listeners when the pointer enters, leaves, presses and lets go. They get this component's own object,
// also when the pointer is on a child.
#pragma once

#include "engine/input/Interactive.h"
#include "engine/system/Signal.h"

namespace reelpath {

class ButtonHover : public Interactive {
public:
    Signal<SceneObject&> OnPointEnterEvt;
    Signal<SceneObject&> OnPointExitEvt;
    Signal<SceneObject&> OnPointerDownEvt;
    Signal<SceneObject&> OnPointerUpEvt;

private:
    // One that only watches the hover must not keep a press from the button around it.
    bool TakesPresses() const override { return !OnPointerDownEvt.IsEmpty() || !OnPointerUpEvt.IsEmpty(); }

    void OnPointerEnter(const PointerEvent&) override { OnPointEnterEvt.Emit(Object()); }
    void OnPointerExit(const PointerEvent&) override { OnPointExitEvt.Emit(Object()); }
    void OnPointerDown(const PointerEvent&) override { OnPointerDownEvt.Emit(Object()); }
    void OnPointerUp(const PointerEvent&) override { OnPointerUpEvt.Emit(Object()); }
};

}  // namespace reelpath
