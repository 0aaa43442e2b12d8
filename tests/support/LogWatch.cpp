/*
 * Takes over the log's output for its lifetime and keeps the messages in a list, under a mutex
 * because several threads may log. Take and TakeAll thin out the list, and the destructor judges
 * what is left by its level.
 */
#include "support/LogWatch.h"

#include <iostream>
#include <utility>

#include <gtest/gtest.h>

namespace reelpath {

LogWatch::LogWatch() {
    Log::Redirect([this](Log::Level level, std::string_view text) {
        std::function<void(std::string_view)> observer;
        {
            const std::scoped_lock lock(mutex_);
            messages_.push_back({level, std::string(text)});
            // The observer is copied and called after the lock is released, so it may itself call
            // Take or Observe without a deadlock.
            observer = observer_;
        }
        if (observer) observer(text);
    });
}

LogWatch::~LogWatch() {
    Log::Redirect({});
    for (const auto& [level, text] : messages_) {
        if (level >= failFrom_) ADD_FAILURE() << "an unexpected message was logged: " << text;
    }
    // What is left of the log is printed only for a failed test.
    if (!testing::Test::HasFailure()) return;
    for (const Message& message : messages_) std::cerr << "log: " << message.text << '\n';
}

void LogWatch::Observe(std::function<void(std::string_view)> observer) {
    const std::scoped_lock lock(mutex_);
    observer_ = std::move(observer);
}

int LogWatch::Take(std::string_view text) {
    const std::scoped_lock lock(mutex_);
    return std::erase_if(messages_,
                         [&](const Message& message) { return message.text.find(text) != std::string::npos; });
}

std::vector<LogWatch::Message> LogWatch::TakeAll() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(messages_, {});
}

}  // namespace reelpath
