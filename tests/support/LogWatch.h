// Collects the log while it lives, and at its end fails the test for every error that the test did not take.
#pragma once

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

private:
    std::mutex mutex_;
    std::vector<Message> messages_;
};

}  // namespace reelpath
