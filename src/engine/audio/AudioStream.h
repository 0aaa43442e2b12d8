// Plays sound that arrives piece by piece, without gaps between the pieces, and tells how far it has got.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/audio/Channel.h"
#include "engine/audio/Pcm.h"

namespace reelpath {

class AudioStream {
public:
    ~AudioStream() { Clear(); }

    void Queue(const Pcm& samples);
    // To be told every frame, since a stream that ran dry has to be started again.
    void SetPlaying(bool playing);
    void Clear();
    void SetGain(float gain) { channel_.SetGain(gain); }

    // Seconds since the last Clear that have come out of the speakers; none unless sound is coming out now.
    std::optional<double> Heard() const;

private:
    struct Piece {
        unsigned buffer;
        size_t samples;
    };

    void ReleasePlayed();

    Channel channel_;
    std::deque<Piece> pieces_;
    std::int64_t releasedSamples_ = 0;
};

}  // namespace reelpath
