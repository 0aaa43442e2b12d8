/*
 * Sets up an FFmpeg decoder from a track's header, then takes packets and gives out frames in
 * turn, with failure codes thrown as errors.
 */
#include "engine/video/Codec.h"

namespace reelpath {
namespace {

constexpr std::int64_t kMostPixels = 8192 * 4352;

}  // namespace

Codec::Codec(const AVStream& track, int threads) {
    const AVCodec* codec = avcodec_find_decoder(track.codecpar->codec_id);
    if (!codec) throw Error("there is no decoder for its format {}", avcodec_get_name(track.codecpar->codec_id));
    context_.reset(avcodec_alloc_context3(codec));
    CheckAv(avcodec_parameters_to_context(context_.get(), track.codecpar), "its header is damaged");
    // These settings have to be in place before avcodec_open2 starts the decoder; Seconds also
    // reads the time base.
    context_->pkt_timebase = track.time_base;
    context_->thread_count = threads;
    context_->max_pixels = kMostPixels;
    CheckAv(avcodec_open2(context_.get(), codec, nullptr), "its decoder does not start");
}

void Codec::Send(const AVPacket* packet) {
    // A decoder whose frames have not been fetched may answer EAGAIN, which would be thrown here
    // as damage.
    CheckAv(avcodec_send_packet(context_.get(), packet), "it is damaged or cut short");
}

FramePtr Codec::Receive() {
    FramePtr frame(av_frame_alloc());
    const int result = avcodec_receive_frame(context_.get(), frame.get());
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return nullptr;
    CheckAv(result, "it is damaged or cut short");
    return frame;
}

}  // namespace reelpath
