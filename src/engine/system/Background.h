// The bridge between worker threads and the main thread, on which every callback runs.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/system/Service.h"
#include "engine/system/Signal.h"

namespace reelpath {

class Background : public Service<Background> {
public:
    // From any thread: runs `action` on the main thread at the start of the next frame.
    void Post(std::function<void()> action);

    // Runs `work` on a thread of its own, and in a later frame `done` with the future of its result, whose get()
    // throws what `work` threw.
    template <class Work, class Done>
    void Run(Work work, Done done) {
        const auto result = std::async(std::launch::async, std::move(work)).share();
        tasks_.push_back({[result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                          [result, done = std::move(done)] { done(result); }});
    }

    // Whether the game is waiting for some thread. A stepped clock must then not outrun real time.
    bool IsBusy() const;

    // Whether some of that is work that surely ends, as decoding does and a network wait does not. A stepped clock
    // can wait for it, and so gives the same frames on any machine.
    bool IsComputing() const;

    // Those with threads of their own set these flags.
    Signal<bool&> onIsBusy;
    Signal<bool&> onIsComputing;

    // Runs the callbacks that are due.
    void Deliver();

    // Until `deadline`, runs what is posted as soon as it comes, so that a reply that arrives while the frame waits
    // for its turn can send the next request at once. The results of Run wait for Deliver.
    void DeliverUntil(std::chrono::steady_clock::time_point deadline);

    // Waits for the work that is under way, and drops the callbacks.
    void Finish() { tasks_.clear(); }

private:
    struct Task {
        std::function<bool()> isFinished;
        std::function<void()> done;
    };

    std::mutex mutex_;
    std::condition_variable hasPosted_;
    std::vector<std::function<void()>> posted_;
    std::list<Task> tasks_;
};

}  // namespace reelpath
