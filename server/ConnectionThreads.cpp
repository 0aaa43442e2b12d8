#include "ConnectionThreads.h"

namespace reelpath {

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    JoinFinished();
    if (running_ == maxThreads_) {
        waiting_.push_back(std::move(job));
        return;
    }
    ++running_;
    // The new thread cannot look at its place in the list before the lock is let go.
    const auto self = threads_.emplace(threads_.end());
    *self = std::thread([this, job = std::move(job), self]() mutable { Run(std::move(job), self); });
}

void ConnectionThreads::shutdown() {
    std::unique_lock lock(mutex_);
    allEnded_.wait(lock, [this] { return running_ == 0; });
    JoinFinished();
}

void ConnectionThreads::Run(std::function<void()> job, Threads::iterator self) {
    for (;;) {
        job();
        const std::scoped_lock lock(mutex_);
        if (waiting_.empty()) {
            --running_;
            finished_.push_back(self);
            allEnded_.notify_all();
            return;
        }
        job = std::move(waiting_.front());
        waiting_.pop_front();
    }
}

void ConnectionThreads::JoinFinished() {
    // Each of these has nothing left to do but return.
    for (const Threads::iterator thread : finished_) {
        thread->join();
        threads_.erase(thread);
    }
    finished_.clear();
}

}  // namespace reelpath
