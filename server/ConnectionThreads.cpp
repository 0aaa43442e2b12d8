#include "ConnectionThreads.h"

#include <system_error>

#include <spdlog/spdlog.h>

namespace reelpath {

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    JoinFinished();
    if (running_ == maxThreads_) {
        waiting_.push_back(std::move(job));
        return;
    }
    // The new thread cannot look at its place in the list before the lock is let go.
    const auto self = threads_.emplace(threads_.end());
    try {
        *self = std::thread([this, job, self]() mutable { Run(std::move(job), self); });
        ++running_;
    } catch (const std::system_error& failure) {
        threads_.erase(self);
        spdlog::warn("Cannot start a thread for a connection: {}", failure.what());
        // A running thread takes it when it is free, or else this one; the deadlines bound the wait.
        if (running_ > 0) {
            waiting_.push_back(std::move(job));
        } else {
            lock.unlock();
            job();
        }
    }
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
