/*
 * Checks that a single DeliverUntil call also runs callbacks posted while it waits: a chain of
 * three, each posted from a worker thread and run on the waiting one.
 */
#include <thread>

#include "engine/system/Background.h"
#include "support/Checks.h"
#include "support/LogWatch.h"

namespace reelpath {
namespace {

using std::chrono::steady_clock;

TEST(BackgroundTest, RepliesThatComeWhileAFrameWaitsAreHandledInThatWait) {
    const LogWatch log;
    Background background;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread> workers;
    std::vector<std::thread::id> handledOn;

    // Each reply sends the next request, as a story's calls between two clips do.
    std::function<void()> request = [&] {
        workers.emplace_back([&] {
            background.Post([&] {
                handledOn.push_back(std::this_thread::get_id());
                // This runs on the waiting thread, so request adds to workers from there. The
                // third reply sends nothing, which ends the chain.
                if (handledOn.size() < 3) request();
            });
        });
    };
    request();
    background.DeliverUntil(steady_clock::now() + std::chrono::milliseconds(500));
    for (std::thread& worker : workers) worker.join();

    EXPECT_EQ(handledOn, std::vector(3, mainThread));
}

}  // namespace
}  // namespace reelpath
