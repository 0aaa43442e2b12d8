// The event queue. An event that is fired reaches, in the queue's next update, those who are subscribed then.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/system/Signal.h"
#include "framework/event/ReferencePool.h"

namespace reelpath {

class EventComponent : public Component {
public:
    EventComponent() = default;
    EventComponent(const EventComponent&) = delete;

    // The handler may use the event only during its call.
    template <class Event>
    Subscription Subscribe(std::function<void(const Event&)> handler) {
        return handlers_[EventId<Event>()].Subscribe(
            [handler = std::move(handler)](const GameEventArgs& event) { handler(static_cast<const Event&>(event)); });
    }

    // For an object of the ReferencePool, which the sender must not touch afterwards.
    void Fire(Ref<Component> sender, GameEventArgs& event);

    // Takes an object from the pool, fills it and fires it.
    template <class Event, class... Payload>
    void Fire(Ref<Component> sender, Payload&&... payload) {
        Fire(std::move(sender), ReferencePool::Acquire<Event>().Fill(std::forward<Payload>(payload)...));
    }

private:
    void Update() override;
    void OnDestroy() override;

    std::map<std::type_index, Signal<const GameEventArgs&>> handlers_;
    std::vector<GameEventArgs*> queue_;
    bool closed_ = false;
};

}  // namespace reelpath
