/*
 * Brings work back to the thread that calls Deliver or DeliverUntil: actions handed in through
 * Post, and the done callbacks of finished tasks. The mutex is held here only around posted_ and
 * never while a callback runs, so a callback may itself call Post.
 */
#include "engine/system/Background.h"

#include <algorithm>

namespace reelpath {

void Background::Post(std::function<void()> action) {
    {
        const std::scoped_lock lock(mutex_);
        posted_.push_back(std::move(action));
    }
    hasPosted_.notify_one();
}

bool Background::IsBusy() const {
    bool busy = IsComputing();
    onIsBusy.Emit(busy);
    return busy;
}

bool Background::IsComputing() const {
    bool computing = std::ranges::any_of(tasks_, [](const Task& task) { return !task.isFinished(); });
    onIsComputing.Emit(computing);
    return computing;
}

void Background::Deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex_);
        due.swap(posted_);
    }
    tasks_.remove_if([&](Task& task) {
        const bool finished = task.isFinished();
        // Taken out now, because remove_if destroys the finished task before the callbacks run.
        if (finished) due.push_back(std::move(task.done));
        return finished;
    });
    for (const auto& callback : due) Log::Guarded(callback);
}

void Background::DeliverUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    // Delivers posted actions only; finished tasks wait for Deliver. The wait gives false once the
    // deadline has passed with nothing posted.
    while (hasPosted_.wait_until(lock, deadline, [this] { return !posted_.empty(); })) {
        const std::vector<std::function<void()>> due = std::exchange(posted_, {});
        lock.unlock();
        for (const auto& callback : due) Log::Guarded(callback);
        lock.lock();
    }
}

}  // namespace reelpath
