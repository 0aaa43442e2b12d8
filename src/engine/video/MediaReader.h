// Reads and decodes one video, a small step at a time, into pictures and unbroken sound on one timeline. A file of
// sound alone gives no pictures. It belongs to one thread. Failures throw an Error.
#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "engine/video/Demuxer.h"
#include "engine/video/SoundDecoder.h"
#include "engine/video/VideoFrame.h"

struct SwsContext;

namespace reelpath {

class MediaReader {
public:
    explicit MediaReader(ByteStream& bytes);

    bool HasPicture() const { return picture_.has_value(); }
    bool HasSound() const { return sound_.has_value(); }
    // Some sound has been decoded, so a file of sound alone is not wholly undecodable.
    bool HasDecodedSound() const { return soundCame_; }
    // What the player should hear of though the video plays on, such as sound that cannot be decoded.
    const std::optional<std::string>& Warning() const { return warning_; }
    // Of one lap: until the end has been read, what the header claims or, once the picture has been read past that,
    // as far as it has come; then where the data ends.
    double Duration() const { return duration_ > 0 ? duration_ : std::max(claimed_, seenUntil_); }
    bool HasReadTheEnd() const { return duration_ > 0; }

    // Starts the timeline anew. The first picture to come is the one that shows at `time`; the sound begins just there.
    void Seek(double time);

    // Does one piece of work; false when there is none. `wantsMore` tells that the player is short of pictures or,
    // for sound alone, of sound; then reading goes on. With `looping`, the end leads on to another lap.
    bool Step(bool wantsMore, bool looping);

    // Every picture up to the end of the last lap has come out.
    bool IsDrained() const { return atEnd_ && packets_.empty() && !cutShort_; }
    double LapEnd() const { return lapStart_ + duration_; }

    std::vector<VideoFrame> TakePictures() { return std::exchange(pictures_, {}); }
    Pcm TakeSound() { return std::exchange(samples_, {}); }

private:
    struct Packet {
        // Null marks the end of a lap.
        PacketPtr data;
        double lapStart;
    };

    // The track whose time stamps the timeline follows and seeks go by.
    const AVStream& MainTrack() const { return pictureTrack_ ? *pictureTrack_ : *soundTrack_; }
    void StartReadingAt(double time);
    bool WantsToReadAhead() const;
    void ReadPacket();
    void LearnOrigin(const AVPacket& packet);
    void FinishLap();
    void DecodePacket();
    void AddPicture(FramePtr frame, double lapStart);
    std::optional<double> PictureTime(const AVFrame& frame, double lapStart) const;
    void ShowTurned(AVFrame& frame) const;
    FramePtr ToPlanes(FramePtr frame);
    void DecodeSound(const AVPacket* packet);
    double SoundEnd() const;
    void PadSoundTo(double time);

    ByteStream& bytes_;
    Demuxer demuxer_;
    // Either may be null, but not both.
    const AVStream* pictureTrack_;
    const AVStream* soundTrack_;
    std::optional<Codec> picture_;
    std::optional<SoundDecoder> sound_;
    std::optional<std::string> warning_;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> converter_;
    // The file's time where the timeline begins.
    double origin_;
    bool originIsKnown_;
    // A header's duration may be wrong, so the end is where the data ends; 0 until that has been read.
    double claimed_;
    double duration_ = 0;

    std::deque<Packet> packets_;
    size_t packetBytes_ = 0;
    double lapStart_ = 0;
    // How far into this lap the picture has been read; none before its first packet.
    std::optional<double> readUntil_;
    // The furthest that readUntil_ has come in any lap, seeks or not.
    double seenUntil_ = 0;
    bool atEnd_ = false;
    // The index points past the end of the bytes.
    bool cutShort_ = false;

    // While seeking: the asked time, and the latest picture that is not after it.
    std::optional<double> target_;
    std::optional<VideoFrame> candidate_;
    double decodedUntil_ = 0;
    // On the timeline; none since the last jump.
    std::optional<double> lastPicture_;
    std::int64_t soundUntil_ = 0;  // in samples
    // The first sound after a jump is cut to the very sample; what follows is joined on.
    bool soundFlows_ = false;
    bool soundCame_ = false;
    // Sound packets read while none has given sound, and whether they were enough to call the sound undecodable.
    int silentPackets_ = 0;
    bool silent_ = false;

    std::vector<VideoFrame> pictures_;
    Pcm samples_;
};

}  // namespace reelpath
