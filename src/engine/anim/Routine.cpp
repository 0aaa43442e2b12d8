/*
 * Passes control between nested routines and records what the innermost one waits for. A chain of
 * awaiting routines shares one RoutineState, so a Wait deep inside sets the point and the
 * condition by which Routines resumes the chain.
 */
#include "engine/anim/Routine.h"

#include "engine/system/Clock.h"

namespace reelpath {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    // A stopped chain must not run on in its caller, so control returns to whoever resumed it.
    return promise.state->stopped ? std::noop_coroutine() : promise.caller;
}

Routine::Handle Routine::await_suspend(Handle caller) const {
    handle_.promise().state = caller.promise().state;
    handle_.promise().caller = caller;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiter) {
    RoutineState& state = *waiter.promise().state;
    state.resumePoint = waiter;
    if (!seconds_) {
        state.isReady = std::move(isReady_);
        return;
    }
    // The state outlives its own wait.
    const double due = Clock::Get().Time() - state.heldSeconds + *seconds_;
    // A 2 s wait begun at time 10 is due at 12; after 3 s held it ends at 15, since 15 - 3 = 12.
    state.isReady = [&state, due] { return Clock::Get().Time() - state.heldSeconds + Clock::kTolerance >= due; };
}

Wait NextFrame() {
    // Ready at once, but Routines::Update passes over a routine that has already run in this
    // frame.
    return Wait([] { return true; });
}

Wait Seconds(double seconds) {
    Wait wait(nullptr);
    wait.seconds_ = seconds;
    return wait;
}

}  // namespace reelpath
