// The one form that decoded sound has: 48 kHz stereo, 16 bits.
#pragma once

#include <cstdint>
#include <vector>

namespace reelpath {

struct StereoSample {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

using Pcm = std::vector<StereoSample>;

constexpr int kSampleRate = 48000;

constexpr double PcmSeconds(std::int64_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

}  // namespace reelpath
