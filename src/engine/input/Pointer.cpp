/*
 * Turns positions and presses into enter, exit, press, click, drag and wheel calls on scene
 * objects. Press picks one object for the press and one for drags, MoveTo decides when a drag
 * starts, and Release ends both. Handlers may change the scene, so objects are held by Ref and the
 * state is updated before most calls go out.
 */
#include "engine/input/Pointer.h"

#include <algorithm>

#include "engine/system/Log.h"
#include "engine/ui/Compositor.h"

namespace reelpath {
namespace {

// Pixels that a press may wander before it becomes a drag.
constexpr float kDragThreshold = 10;

// The search starts at the object itself; components that are not running are passed over.
SceneObject* NearestThat(bool (Interactive::*takes)() const, SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const Interactive* interactive : object->GetAll<Interactive>()) {
            if (interactive->IsRunning() && (interactive->*takes)()) return object;
        }
    }
    return nullptr;
}

}  // namespace

SceneObject* Pointer::Hit() const {
    return present_ ? Compositor::Get().HitTest(event_.position) : nullptr;
}

void Pointer::Send(Ref<SceneObject> object, Call call) const {
    SendTo(&Component::IsRunning, object, call);
}

void Pointer::SendEnding(Ref<SceneObject> object, Call call) const {
    SendTo(&Component::IsEnabled, object, call);
}

void Pointer::SendTo(bool (Component::*accepts)() const, const Ref<SceneObject>& object, Call call) const {
    if (!object) return;
    for (Interactive* interactive : object->GetAll<Interactive>()) {
        // The object is tested again for each component, because the handler before may have
        // destroyed it.
        if (object && (interactive->*accepts)()) Log::Guarded([&] { (interactive->*call)(event_); });
    }
}

void Pointer::RefreshHover() {
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = Hit(); object; object = object->Parent()) now.emplace_back(object);
    const auto before = std::exchange(hovered_, now);
    for (const auto& object : before) {
        if (std::ranges::find(now, object) == now.end()) SendEnding(object, &Interactive::OnPointerExit);
    }
    // Enters go from the outermost object inwards, exits from the innermost outwards. Moving
    // between two buttons of one panel tells only the buttons, as the panel is in both lists.
    for (auto object = now.rbegin(); object != now.rend(); ++object) {
        if (std::ranges::find(before, *object) == before.end()) Send(*object, &Interactive::OnPointerEnter);
    }
}

void Pointer::MoveTo(Vec2 pixel) {
    present_ = true;
    if (std::exchange(event_.position, pixel) == pixel || !dragged_) return;
    // An object that takes both press and drag starts at the first movement, since no other click
    // is at stake. Otherwise a press at (100, 100) becomes a drag at (106, 108), exactly 10 pixels
    // away.
    if (!dragging_ && (dragged_ == pressed_ || glm::distance(pixel, event_.pressPosition) >= kDragThreshold)) {
        dragging_ = true;
        // With pressed_ now null, Release has nothing to click.
        if (pressed_ != dragged_) SendEnding(std::exchange(pressed_, nullptr), &Interactive::OnPointerUp);
        Send(dragged_, &Interactive::OnBeginDrag);
    }
    if (dragging_) Send(dragged_, &Interactive::OnDrag);
}

void Pointer::Press() {
    if (down_) Release();  // the system never told of that release
    // A finger appears only as it presses, so its target gets the enter before the down.
    RefreshHover();
    down_ = true;
    event_.pressPosition = event_.position;
    pressed_ = NearestThat(&Interactive::TakesPresses, Hit());
    dragged_ = NearestThat(&Interactive::TakesDrags, Hit());
    Send(pressed_, &Interactive::OnPointerDown);
}

void Pointer::Release() {
    down_ = false;
    const Ref<SceneObject> pressed = std::exchange(pressed_, nullptr);
    const Ref<SceneObject> dragged = std::exchange(dragged_, nullptr);
    // Decided before OnPointerUp, whose handler may move or hide what lies under the pointer.
    const bool isClick = pressed.Get() == NearestThat(&Interactive::TakesPresses, Hit());
    SendEnding(pressed, &Interactive::OnPointerUp);
    if (isClick) Send(pressed, &Interactive::OnPointerClick);
    if (std::exchange(dragging_, false)) SendEnding(dragged, &Interactive::OnEndDrag);
}

void Pointer::Scroll(Vec2 notches) {
    event_.wheel = notches;
    Send(NearestThat(&Interactive::TakesDrags, Hit()), &Interactive::OnWheel);
}

void Pointer::Leave() {
    // The exits follow at the next RefreshHover, when Hit gives null.
    present_ = false;
}

}  // namespace reelpath
