// The listener's task queue: each connection gets a thread of its own while it lasts, so that a slow or silent client
// holds only its own thread and never keeps an honest one waiting for a worker.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace reelpath {

class ConnectionThreads : public httplib::TaskQueue {
public:
    // Past that many connections at once the next wait for one to end, which the request deadlines bound.
    explicit ConnectionThreads(size_t maxThreads) : maxThreads_(maxThreads) {}
    ~ConnectionThreads() override;

    void enqueue(std::function<void()> job) override;
    // Waits for every connection to end.
    void shutdown() override;

private:
    using Threads = std::list<std::thread>;

    void Run(std::function<void()> job, Threads::iterator self);
    // Under the mutex.
    void JoinFinished();

    size_t maxThreads_;
    std::mutex mutex_;
    std::condition_variable allEnded_;
    Threads threads_;
    std::vector<Threads::iterator> finished_;
    std::list<std::function<void()>> waiting_;
    size_t running_ = 0;
};

}  // namespace reelpath
