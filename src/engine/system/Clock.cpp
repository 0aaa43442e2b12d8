#include "engine/system/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace reelpath {
namespace {

// After a hitch, animations go on from about where they were instead of skipping to their end.
constexpr double kLongestFrame = 1.0 / 3;

std::int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return round<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock(Mode mode) : mode_(mode), unixStart_(SystemMilliseconds()) {}

void Clock::Advance(double seconds) {
    const double scaled = std::min(seconds, kLongestFrame) * timeScale_;
    ++frame_;
    delta_ = static_cast<float>(scaled);
    unscaledDelta_ = static_cast<float>(seconds);
    time_ += scaled;
    unscaledTime_ += seconds;
}

std::int64_t Clock::UnixMilliseconds() const {
    return IsStepped() ? unixStart_ + std::llround(unscaledTime_ * 1000) : SystemMilliseconds();
}

}  // namespace reelpath
