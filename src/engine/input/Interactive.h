// Base of the components that answer the pointer. Its object is a hit target by its own rectangle, and also gets the
// events of the hit targets below it.
#pragma once

#include <string_view>

#include "engine/input/Key.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

struct PointerEvent {
    // In pixels, y up.
    Vec2 position{0};
    Vec2 pressPosition{0};
    // In notches; positive is up, and right.
    Vec2 wheel{0};
};

class Interactive : public Component {
public:
    // The nearest object with a component that takes presses gets down, up and click, on all its components.
    virtual bool TakesPresses() const { return true; }
    // Likewise for drags and the wheel. A drag that another object takes ends the press without a click.
    virtual bool TakesDrags() const { return false; }

    // Enter and exit come in pairs, also when the object is hidden under the pointer.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

    // For the one that has the keyboard (Input::SetFocus).
    virtual void OnKey(const KeyPress&) {}
    virtual void OnText(std::string_view) {}
    // What an input method is still putting together; empty when it is done.
    virtual void OnComposition(std::string_view) {}
    virtual void OnFocusLost() {}

protected:
    // A pixel in the local space of a rectangle under the same canvas.
    Vec2 LocalPoint(const RectTransform& rect, Vec2 pixel) const;
};

}  // namespace reelpath
