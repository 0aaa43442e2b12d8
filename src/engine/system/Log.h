// The log, written to standard error. Any thread may write to it.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace reelpath::Log {

enum class Level { Info, Warning, Error, Fatal };

void Write(Level level, std::string_view message);

// Hands every message to `listener` in place of standard error; an empty function undoes that.
void Redirect(std::function<void(Level, std::string_view)> listener);

// Text from outside as a message may hold it: in quotes, with line breaks, controls and bytes that are no UTF-8
// escaped, so that it cannot make a line of its own, and cut after `limit` bytes.
std::string Quoted(std::string_view text, size_t limit = 500);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fatal(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fatal, fmt::format(format, std::forward<Args>(args)...));
}

// Runs game code on the engine's behalf. What it throws is logged, so that one faulty handler does not end the game.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Write(Level::Error, failure.what());
    }
}

}  // namespace reelpath::Log
