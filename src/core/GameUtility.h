// Time stamps, and the dropping of listeners. Rows are read and written as JSON by content/RowJson.h.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

namespace reelpath::GameUtility {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Both by the game's clock.
std::int64_t GetTimeStampToMilliseconds();
DateTime Now();

// Whole Unix seconds.
std::int64_t ConvertDateTimep(DateTime time);

// The local time of the Unix seconds in the text's first ten characters; none when they are no number.
std::optional<std::tm> GetTime(std::string_view timeStamp);

// Removes the listeners that code has added to each of the signals.
template <class... Signals>
void ClearEvents(Signals&... events) {
    (events.Clear(), ...);
}

}  // namespace reelpath::GameUtility
