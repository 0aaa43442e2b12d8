// Turns the packets of a sound track, whatever its rate and channels, into Pcm.
#pragma once

#include <functional>

#include "engine/audio/Pcm.h"
#include "engine/video/Codec.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace reelpath {

class SoundDecoder {
public:
    using Sink = std::function<void(double time, const Pcm& samples)>;

    explicit SoundDecoder(const AVStream& track) : codec_(track, 1) {}

    // Null ends the track. A damaged packet is left out, which the times show.
    void Decode(const AVPacket* packet, const Sink& sink);
    void Reset();

private:
    void Resample(const AVFrame* frame, const Sink& sink);

    Codec codec_;
    AvPtr<SwrContext, swr_free> resampler_;
    double nextTime_ = 0;
};

}  // namespace reelpath
