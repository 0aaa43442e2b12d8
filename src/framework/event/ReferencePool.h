// Owns every event object, and lends them out.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/event/GameEventArgs.h"

namespace reelpath {

class ReferencePool {
public:
    template <class Event>
    static Event& Acquire() {
        std::vector<GameEventArgs*>& idle = idle_[EventId<Event>()];
        // A new object is made only when none of its class is idle, so three events of a class in
        // use at once leave three objects for later.
        if (idle.empty()) return static_cast<Event&>(*all_.emplace_back(std::make_unique<Event>()));
        GameEventArgs* event = idle.back();
        idle.pop_back();
        return static_cast<Event&>(*event);
    }

    static void Release(GameEventArgs& event) {
        event.Clear();
        event.sender = nullptr;
        // Filed under the object's real class, not the base it is passed as; the cast in Acquire
        // relies on this.
        idle_[event.Id()].push_back(&event);
    }

private:
    static inline std::vector<std::unique_ptr<GameEventArgs>> all_;
    static inline std::map<std::type_index, std::vector<GameEventArgs*>> idle_;
};

}  // namespace reelpath
