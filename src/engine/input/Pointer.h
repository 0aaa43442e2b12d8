// Follows the mouse or a finger, and sends its events to the objects that it is over, has pressed and is dragging.
#pragma once

#include <vector>

#include "engine/input/Interactive.h"

namespace reelpath {

class Pointer {
public:
    Vec2 Position() const { return event_.position; }
    bool IsDown() const { return down_; }

    // The topmost hit target under the pointer; null when there is none.
    SceneObject* Hit() const;

    void MoveTo(Vec2 pixel);
    void Press();
    void Release();
    void Scroll(Vec2 notches);
    // The mouse has left the window, or the finger the screen.
    void Leave();

    // Once a frame, since the scene may have moved under a resting pointer.
    void RefreshHover();

private:
    using Call = void (Interactive::*)(const PointerEvent&);

    void Send(Ref<SceneObject> object, Call call) const;
    // Reaches a hidden object too, so that it is not shown next time as the pointer left it.
    void SendEnding(Ref<SceneObject> object, Call call) const;
    void SendTo(bool (Component::*accepts)() const, const Ref<SceneObject>& object, Call call) const;

    PointerEvent event_;
    bool present_ = false;
    bool down_ = false;
    bool dragging_ = false;
    // The hit target and its ancestors, innermost first.
    std::vector<Ref<SceneObject>> hovered_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> dragged_;
};

}  // namespace reelpath
