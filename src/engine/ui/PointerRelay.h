// Passes the pointer's coming, going, pressing and letting go on to listeners, each with this component's own object.
#pragma once

#include "engine/input/Interactive.h"
#include "engine/system/Signal.h"

namespace reelpath {

class PointerRelay : public Interactive {
public:
    Signal<SceneObject&> onEnter;
    Signal<SceneObject&> onExit;
    Signal<SceneObject&> onDown;
    Signal<SceneObject&> onUp;

private:
    // One that only watches the hover must not keep a press from the button around it.
    bool TakesPresses() const override { return !onDown.IsEmpty() || !onUp.IsEmpty(); }

    void OnPointerEnter(const PointerEvent&) override { onEnter.Emit(Object()); }
    void OnPointerExit(const PointerEvent&) override { onExit.Emit(Object()); }
    void OnPointerDown(const PointerEvent&) override { onDown.Emit(Object()); }
    void OnPointerUp(const PointerEvent&) override { onUp.Emit(Object()); }
};

}  // namespace reelpath
