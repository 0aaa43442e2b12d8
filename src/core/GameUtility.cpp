/*
 * Reads the game's clock in milliseconds and converts between time points, Unix seconds and local
 * calendar time.
 */
#include "core/GameUtility.h"

#include "engine/system/Clock.h"
#include "engine/system/Parse.h"

namespace reelpath::GameUtility {

std::int64_t GetTimeStampToMilliseconds() {
    return Clock::Get().UnixMilliseconds();
}

DateTime Now() {
    return DateTime(std::chrono::milliseconds(GetTimeStampToMilliseconds()));
}

std::int64_t ConvertDateTimep(DateTime time) {
    // The cast drops the fraction: 1999 ms gives 1.
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::optional<std::tm> GetTime(std::string_view timeStamp) {
    // A thirteen-digit millisecond stamp is cut to its seconds: "1700000000123" gives 1700000000.
    const auto seconds = ParseNumber<std::time_t>(timeStamp.substr(0, 10));
    std::tm local{};
    if (!seconds || !localtime_r(&*seconds, &local)) return std::nullopt;
    return local;
}

}  // namespace reelpath::GameUtility
