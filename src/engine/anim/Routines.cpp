/*
 * Runs a routine up to its first wait inside Start, then polls the waits in Update. A routine is
 * dropped once it is done or stopped, its owner is gone, or the owner's epoch differs from the one
 * noted at the start. Removal waits until the loop has ended, so that its indexes hold.
 */
#include "engine/anim/Routines.h"

#include "engine/scene/SceneObject.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"

namespace reelpath {

Routines::Running::Running(Component& owner, Routine started)
    : routine(std::move(started)), owner(owner), ownerEpoch(owner.routineEpoch_) {
    // Needed before the first resume, because a Wait stores its condition through this pointer.
    routine.handle_.promise().state = this;
    resumePoint = routine.handle_;
}

bool Routines::Running::IsOver() const {
    return stopped || routine.handle_.done() || !owner || owner->routineEpoch_ != ownerEpoch;
}

void Routines::Running::Resume() {
    // Noted before resuming, so that Update does not run the routine a second time in this frame.
    lastFrame = Clock::Get().Frame();
    resumePoint.resume();
    // Rethrows an exception that escaped the outermost routine, which the promise has kept until
    // now.
    Log::Guarded([this] { routine.await_resume(); });
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    // A copy of the pointer, because the routine may start others during Resume and make the
    // vector move its elements.
    const auto running = running_.emplace_back(std::make_shared<Running>(owner, std::move(routine)));
    running->Resume();
    return RoutineHandle(running);
}

void Routines::Update() {
    // By index, because a routine may start others.
    for (size_t i = 0; i < running_.size(); ++i) {
        Running& running = *running_[i];
        if (running.IsOver() || running.lastFrame == Clock::Get().Frame()) continue;
        if (running.owner->Object().IsHeld()) {
            running.heldSeconds += Clock::Get().DeltaTime();
            continue;
        }
        try {
            if (running.isReady()) running.Resume();
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
            running.stopped = true;
        }
    }
    std::erase_if(running_, [](const auto& running) { return running->IsOver(); });
}

}  // namespace reelpath
