// Listens to what the silent sound device would have played.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace reelpath {

class Loudness {
public:
    // The peak of the last frame, from 0 to 1.
    float Now() const { return peaks_.empty() ? 0 : peaks_.back(); }

    // The lowest peak of any frame since the last call.
    float TakeQuietest() { return std::ranges::min(std::exchange(peaks_, {})); }

private:
    std::vector<float> peaks_;
    Subscription listening_ = AudioDevice::Get().onMixed.Subscribe([this](std::span<const StereoSample> samples) {
        peaks_.push_back(std::ranges::max(samples, {}, &StereoSample::left).left / 32767.f);
    });
};

}  // namespace reelpath
