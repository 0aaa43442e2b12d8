// Hands any of the pointer's events on its object to listeners. UIUtility::AddTrigger adds it.
#pragma once

#include <algorithm>
#include <array>

#include "engine/input/Interactive.h"
#include "engine/system/Signal.h"

namespace reelpath {

// The values index the array of signals, so they must run from 0 without gaps. Scroll must stay
// last, because the array's size is taken from it.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll
};

// Keeps one signal per event type. The pointer handlers emit into them, and which of them have
// listeners decides whether the object takes presses and drags.
class EventTrigger : public Interactive {
public:
    using Event = Signal<const PointerEvent&>;

    Event& On(EventTriggerType type) { return events_[static_cast<size_t>(type)]; }

    // Afterwards the object takes neither presses nor drags until somebody listens again.
    void Clear() {
        for (Event& event : events_) event.Clear();
    }

private:
    using enum EventTriggerType;

    // What nobody listens for goes on to the button or scroll view around the object.
    bool TakesPresses() const override { return HasListener({PointerDown, PointerUp, PointerClick}); }
    // A listener for Scroll alone is enough to take drags too.
    bool TakesDrags() const override { return HasListener({BeginDrag, Drag, EndDrag, Scroll}); }

    // Reads the array directly, because On is not const.
    bool HasListener(std::initializer_list<EventTriggerType> types) const {
        return std::ranges::any_of(types, [&](auto type) { return !events_[static_cast<size_t>(type)].IsEmpty(); });
    }

    // Enter and exit count in neither test above, so watching the hover alone leaves presses to
    // others.
    void OnPointerEnter(const PointerEvent& event) override { On(PointerEnter).Emit(event); }
    void OnPointerExit(const PointerEvent& event) override { On(PointerExit).Emit(event); }
    void OnPointerDown(const PointerEvent& event) override { On(PointerDown).Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { On(PointerUp).Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { On(PointerClick).Emit(event); }
    void OnBeginDrag(const PointerEvent& event) override { On(BeginDrag).Emit(event); }
    void OnDrag(const PointerEvent& event) override { On(Drag).Emit(event); }
    void OnEndDrag(const PointerEvent& event) override { On(EndDrag).Emit(event); }
    void OnWheel(const PointerEvent& event) override { On(Scroll).Emit(event); }

    // Scroll is 8, which makes nine signals.
    std::array<Event, static_cast<size_t>(Scroll) + 1> events_;
};

}  // namespace reelpath
