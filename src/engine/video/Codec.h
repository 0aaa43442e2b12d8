// The decoder of one track: packets in, frames out. Failures throw an Error.
#pragma once

#include "engine/video/Av.h"

namespace reelpath {

class Codec {
public:
    Codec(const AVStream& track, int threads);

    // Null asks for the frames that are still inside. Receive must have run dry before each call.
    void Send(const AVPacket* packet);
    // Null when it needs another packet, or has given everything.
    FramePtr Receive();
    // Forgets the past, for a jump or a new start.
    void Reset() { avcodec_flush_buffers(context_.get()); }

    double Seconds(std::int64_t timeStamp) const { return timeStamp * av_q2d(context_->pkt_timebase); }

private:
    AvPtr<AVCodecContext, avcodec_free_context> context_;
};

}  // namespace reelpath
