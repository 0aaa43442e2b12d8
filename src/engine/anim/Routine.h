// Routines: coroutines that wait for frames and seconds. Component::StartRoutine runs one; a routine may also
// co_await another. Take parameters by value, since a routine outlives the call that made it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace reelpath {

// Where a started routine stands.
struct RoutineState {
    std::coroutine_handle<> resumePoint;
    std::function<bool()> isReady;
    bool stopped = false;
    // Of scaled time, spent while the owner's object was held; a wait of seconds does not count them.
    double heldSeconds = 0;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Stops a routine from outside. Letting go of the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    // A copied object runs no routines, so its handles are empty.
    RoutineHandle(const RoutineHandle&) {}
    RoutineHandle(RoutineHandle&&) noexcept = default;
    RoutineHandle& operator=(RoutineHandle&&) noexcept = default;

    void Stop() const {
        if (const auto state = state_.lock()) state->stopped = true;
    }

private:
    std::weak_ptr<RoutineState> state_;
};

// What a routine waits for. Every wait lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isReady) : isReady_(std::move(isReady)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter);
    void await_resume() const {}

private:
    friend Wait Seconds(double seconds);

    std::function<bool()> isReady_;
    // For a wait of seconds, which counts only the time that its routine was not held.
    std::optional<double> seconds_;
};

Wait NextFrame();

// Of scaled time, while the routine's owner is not held.
Wait Seconds(double seconds);

template <class Predicate>
Wait Until(Predicate isTrue) {
    // GCC 12 destroys the captures of a lambda inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Predicate>, "capture by reference; the routine's locals live on");
    return Wait(isTrue);
}

}  // namespace reelpath
