// Runs a MediaReader on a thread of its own, a few pictures ahead of the player, or for sound alone a few seconds. No
// call but the destructor waits.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/Pcm.h"
#include "engine/system/ByteStream.h"
#include "engine/video/VideoFrame.h"

namespace reelpath {

class MediaReader;

class DecoderThread {
public:
    struct Progress {
        // 0 while unknown. Until the end has been read, it is only what the header claims.
        double duration = 0;
        bool endIsKnown = false;
        // Where the timeline began: 0, or the place of the last seek. None until its first picture is there, or for
        // sound alone its first sound.
        std::optional<double> start;
        // The time up to which pictures and sound are there.
        double readyUntil = 0;
        // Nothing more will come, for this reason.
        std::optional<std::string> failure;
        // It plays on, though not wholly.
        std::optional<std::string> warning;
    };

    // `remote` tells that reading may wait for the network.
    DecoderThread(std::shared_ptr<ByteStream> bytes, bool remote);
    ~DecoderThread();

    // Makes the thread end soon.
    void Abort();

    void SetLooping(bool looping);
    // Throws away what is decoded, and begins the timeline anew.
    void Seek(double time);

    Progress GetProgress() const;
    // The oldest picture, unless it is later than `time`.
    std::optional<VideoFrame> TakePicture(double time);
    Pcm TakeSound();
    // Where the player's clock stands, which paces the reading of sound alone.
    void PlayedTo(double time);

    // It has work that the player will soon need. Unless it is reading from the network, that work surely ends.
    bool IsBusy() const;
    bool IsWaitingForNetwork() const;

private:
    class WatchedStream;

    void Run();
    // Hands the reader's output over; the lock is held.
    void Publish(MediaReader& reader, double start);
    void Wake();
    // The lock is held.
    bool WantsMore() const;

    std::unique_ptr<WatchedStream> bytes_;

    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    bool aborted_ = false;
    bool working_ = false;
    bool idle_ = false;
    bool looping_ = false;
    std::optional<double> seekTo_;
    Progress progress_;
    std::deque<VideoFrame> pictures_;
    Pcm sound_;
    double picturesUntil_ = 0;
    double soundSeconds_ = 0;
    // Set once the file is open.
    bool soundAlone_ = false;
    // On the timeline: where the sound that has been handed over begins, and where the player has got to.
    double soundFrom_ = 0;
    double playedTo_ = 0;

    std::thread thread_;
};

}  // namespace reelpath
