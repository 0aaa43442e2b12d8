// One decoded picture, as three planes of a byte to a sample.
#pragma once

#include <memory>

struct AVFrame;

namespace reelpath {

struct VideoFrame {
    // On the player's timeline, which runs on through the laps of a loop.
    double time = 0;
    std::shared_ptr<const AVFrame> planes;
};

}  // namespace reelpath
