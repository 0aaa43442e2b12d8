/*
 * Packets go into the codec, and the frames that come out are resampled to 16-bit stereo at
 * kSampleRate and handed to the sink with their times. The resampler is made at first use and kept
 * between frames, since it may hold samples back. An Error while decoding resets both and ends
 * there.
 */
#include "engine/video/SoundDecoder.h"

namespace reelpath {

void SoundDecoder::Decode(const AVPacket* packet, const Sink& sink) {
    try {
        codec_.Send(packet);
        while (const FramePtr frame = codec_.Receive()) {
            if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
                av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
            }
            // A frame without a time stamp follows on from the samples before it.
            if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
                nextTime_ = codec_.Seconds(frame->best_effort_timestamp);
            Resample(frame.get(), sink);
        }
        // A null frame drains what the resampler still holds.
        if (!packet && resampler_) Resample(nullptr, sink);
    } catch (const Error&) {
        // Also a change of format in mid-track ends up here, and a fresh resampler copes with it.
        Reset();
    }
}

void SoundDecoder::Reset() {
    codec_.Reset();
    resampler_.reset();
}

void SoundDecoder::Resample(const AVFrame* frame, const Sink& sink) {
    if (!resampler_) resampler_.reset(swr_alloc());
    const FramePtr converted(av_frame_alloc());
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = kSampleRate;
    av_channel_layout_default(&converted->ch_layout, 2);
    CheckAv(swr_convert_frame(resampler_.get(), converted.get(), frame), "its sound cannot be converted");

    const auto* first = reinterpret_cast<const StereoSample*>(converted->data[0]);
    sink(nextTime_, Pcm(first, first + converted->nb_samples));
    nextTime_ += PcmSeconds(converted->nb_samples);
}

}  // namespace reelpath
