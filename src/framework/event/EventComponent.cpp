/*
 * Holds fired events until the next update, gives each to the handlers of its class, and then
 * returns its object to the ReferencePool.
 */
#include "framework/event/EventComponent.h"

namespace reelpath {

void EventComponent::Fire(Ref<Component> sender, GameEventArgs& event) {
    if (closed_) return ReferencePool::Release(event);
    event.sender = std::move(sender);
    queue_.push_back(&event);
}

void EventComponent::Update() {
    // The queue is swapped out first, so an event that a handler fires waits for the next update
    // and cannot disturb this loop.
    for (GameEventArgs* event : std::exchange(queue_, {})) {
        handlers_[event->Id()].Emit(*event);
        ReferencePool::Release(*event);
    }
}

void EventComponent::OnDestroy() {
    closed_ = true;
    for (GameEventArgs* event : std::exchange(queue_, {})) ReferencePool::Release(*event);
}

}  // namespace reelpath
