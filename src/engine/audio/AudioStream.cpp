/*
 * Feeds a channel from a queue of buffers, oldest first. pieces_ mirrors OpenAL's own queue, so
 * both must change together. Queue adds at the back, ReleasePlayed takes played buffers off the
 * front, and Heard adds their length to the position in what is left.
 */
#include "engine/audio/AudioStream.h"

#include <AL/alext.h>

namespace reelpath {

void AudioStream::Queue(const Pcm& samples) {
    ReleasePlayed();
    if (samples.empty()) return;
    // A stopped source counts whatever it is given as played already.
    if (pieces_.empty()) alSourceRewind(channel_.Id());
    Piece& piece = pieces_.emplace_back(Piece{0, samples.size()});
    alGenBuffers(1, &piece.buffer);
    alBufferData(piece.buffer, AL_FORMAT_STEREO16, samples.data(), samples.size() * sizeof(StereoSample), kSampleRate);
    alSourceQueueBuffers(channel_.Id(), 1, &piece.buffer);
}

void AudioStream::SetPlaying(bool playing) {
    if (playing == channel_.IsPlaying()) return;
    // Playing a stopped source starts its queue from the front, so pieces already heard must be
    // gone first or they would sound again.
    ReleasePlayed();
    if (!playing) {
        alSourcePause(channel_.Id());
    } else if (!pieces_.empty()) {
        alSourcePlay(channel_.Id());
    }
}

void AudioStream::Clear() {
    alSourceRewind(channel_.Id());
    // Buffers cannot be deleted while the source holds them, so they are detached first.
    alSourcei(channel_.Id(), AL_BUFFER, 0);
    for (const Piece& piece : pieces_) alDeleteBuffers(1, &piece.buffer);
    pieces_.clear();
    releasedSamples_ = 0;
}

void AudioStream::ReleasePlayed() {
    for (int played = channel_.Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
        Piece& piece = pieces_.front();
        alSourceUnqueueBuffers(channel_.Id(), 1, &piece.buffer);
        alDeleteBuffers(1, &piece.buffer);
        // OpenAL counts its offset from the front of the queue, so it falls back by this much when
        // the piece leaves.
        releasedSamples_ += piece.samples;
        pieces_.pop_front();
    }
}

std::optional<double> AudioStream::Heard() const {
    ALdouble offsetAndLatency[2] = {};
    alGetSourcedvSOFT(channel_.Id(), AL_SEC_OFFSET_LATENCY_SOFT, offsetAndLatency);
    // Asked after the offset is read, so that a stream that runs dry in between gives no time
    // instead of a wrong one.
    if (!channel_.IsPlaying()) return std::nullopt;
    // With 96,000 samples released, an offset of 0.5 and a latency of 0.05, this is 2.45 seconds.
    // Right after the start it can be below 0.
    return PcmSeconds(releasedSamples_) + offsetAndLatency[0] - offsetAndLatency[1];
}

}  // namespace reelpath
