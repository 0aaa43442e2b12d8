// Base of the events that go through the event queue. Their objects come from the ReferencePool and go back to it.
#pragma once

#include <typeindex>

#include "engine/scene/Component.h"

namespace reelpath {

class GameEventArgs {
public:
    virtual ~GameEventArgs() = default;

    // Tells the classes apart.
    std::type_index Id() const { return typeid(*this); }

    // Resets the payload when the object goes back to the pool.
    virtual void Clear() {}

    Ref<Component> sender;
};

template <class Event>
std::type_index EventId() {
    return typeid(Event);
}

}  // namespace reelpath
