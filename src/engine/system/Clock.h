// The game's one clock. It moves once a frame, by real time or by whatever step the play-test driver chooses.
#pragma once

#include <cstdint>

#include "engine/system/Service.h"

namespace reelpath {

class Clock : public Service<Clock> {
public:
    enum class Mode { Real, Stepped };

    explicit Clock(Mode mode);

    bool IsStepped() const { return mode_ == Mode::Stepped; }

    // Begins a frame that comes `seconds` after the last one.
    void Advance(double seconds);

    std::uint64_t Frame() const { return frame_; }
    float DeltaTime() const { return delta_; }
    float UnscaledDeltaTime() const { return unscaledDelta_; }

    // Seconds since the start, as of this frame.
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }

    void SetTimeScale(float scale) { timeScale_ = scale; }

    std::int64_t UnixMilliseconds() const;

    // Added to a time before it is compared with a deadline, so that sixty steps of 1/60 s do make a second.
    static constexpr double kTolerance = 1e-5;

private:
    Mode mode_;
    std::int64_t unixStart_;
    std::uint64_t frame_ = 0;
    float timeScale_ = 1;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
};

}  // namespace reelpath
