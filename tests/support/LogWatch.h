// Collects the log while it lives, and at its end fails the test for every error that the test did not take.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/system/Log.h"

namespace reelpath {

class LogWatch {
public:
    struct Message {
        Log::Level level;
        std::string text;
    };

    LogWatch();
    ~LogWatch();

    // Removes the messages that hold `text`, at any level, and counts them.
    int Take(std::string_view text);
    // Removes every message, for a test that judges the log as it goes.
    std::vector<Message> TakeAll();
    // From now on a warning that the test does not take fails it too.
    void FailOnWarnings() { failFrom_ = Log::Level::Warning; }
    // Is also told of each message, on the thread that logs it.
    void Observe(std::function<void(std::string_view)> observer);

private:
    std::mutex mutex_;
    std::vector<Message> messages_;
    Log::Level failFrom_ = Log::Level::Error;
    std::function<void(std::string_view)> observer_;
};

}  // namespace reelpath
