// Plays one video at a time from a file or an http(s) address. No call waits: what happens comes as events.
//
// The last picture stays until the next video's first one is ready. The video stands still while the player's object
// is hidden, and while an opaque screen covers all its displays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/scene/Component.h"
#include "engine/system/Signal.h"
#include "engine/video/DecoderThread.h"
#include "engine/video/Subtitles.h"
#include "engine/video/VideoPicture.h"

namespace reelpath {

class VideoDisplay;

enum class VideoEvent {
    // These two come once for each opened video, in this order; the second when it first plays.
    FirstFrameReady,
    Started,
    // Of several seeks in a row, only the last reports.
    FinishedSeeking,
    // Never while looping.
    FinishedPlaying,
    // The cause is in the log. The picture stays, and the player has no media any more.
    Failed,
};

class VideoPlayer : public Component {
public:
    struct Statistics {
        int shownPictures = 0;
        int droppedPictures = 0;
        // For the last picture shown: how many seconds later than its sound it came, when sound is being heard.
        std::optional<double> lagBehindSound;
    };

    VideoPlayer();

    // An http(s) address, an absolute path, or a path relative to the read-only assets folder.
    void Open(const std::string& location, bool autoPlay);
    // Also clears the picture.
    void Close();

    // Announces a video whose location is still being looked up. Meanwhile the present one plays on and reports
    // nothing. The ticket holds until the next Await, Open, Close or GiveUp.
    unsigned Await() { return *(awaited_ = ++lastTicket_); }
    bool IsAwaiting(unsigned ticket) const { return awaited_ == ticket; }
    // The awaited video cannot be had: reports Failed.
    void GiveUp();

    bool HasMedia() const { return media_.decoder || media_.openFailure; }
    // As given to Open.
    const std::string& Location() const { return media_.location; }
    bool HasStarted() const { return media_.started; }
    bool HasPicture() const { return !picture_.IsEmpty(); }

    // At the end, only a seek makes it play again.
    void Play() { media_.playing = HasMedia() && !media_.finished; }
    void Pause();
    bool IsPlaying() const { return media_.playing; }
    bool IsPaused() const { return HasMedia() && !media_.playing && !media_.finished; }
    // Playing, and held up neither by a seek, nor by the network, nor by a screen that covers it.
    bool IsMoving() const { return media_.running; }

    // In seconds. The duration is 0 until the first picture is ready.
    double Time() const { return media_.clock - media_.lapStart; }
    double Duration() const { return media_.duration; }
    // Whether the duration is where the data ends; until then it is what the header claims, or as far as has been read.
    bool IsEndKnown() const { return media_.endIsKnown; }
    // Lands on that very time, which Time gives at once.
    void Seek(double time);

    // These three hold from one video to the next.
    bool IsLooping() const { return looping_; }
    void SetLooping(bool looping);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);

    // An SRT file in the read-only assets folder, for the open video. False, with a warning, when it cannot be read or
    // has no cue.
    bool LoadSubtitles(std::string_view name);
    std::string SubtitleText() const { return media_.subtitles.TextAt(Time()); }

    const Statistics& GetStatistics() const { return media_.statistics; }

    Signal<VideoEvent> onEvent;

private:
    friend class VideoDisplay;

    // All that belongs to one opened video.
    struct Media {
        std::string location;
        std::shared_ptr<DecoderThread> decoder;
        std::optional<std::string> openFailure;
        Subtitles subtitles;
        Statistics statistics;
        double duration = 0;
        bool endIsKnown = false;
        // On the decoder's timeline.
        double clock = 0;
        double lapStart = 0;
        // Where the timeline began; none while its first picture is awaited.
        std::optional<double> start;
        bool playing = false;
        bool seeking = false;
        bool hadPicture = false;
        bool started = false;
        bool finished = false;
        bool warned = false;
        bool buffering = false;
        // The clock and the sound have been moving since the last frame.
        bool running = false;
    };

    void Update() override;
    void OnDisable() override { SetRunning(false); }
    void OnDestroy() override { Close(); }

    void DropMedia();
    void SetRunning(bool running);
    std::optional<VideoEvent> NextEvent(const DecoderThread::Progress& progress);
    void Land(double start);
    void Advance(const DecoderThread::Progress& progress);
    double FollowSound(double clock) const;
    void ShowDuePicture();
    bool IsCovered() const;

    Media media_;
    VideoPicture picture_;
    AudioStream sound_;
    std::optional<unsigned> awaited_;
    unsigned lastTicket_ = 0;
    bool looping_ = false;
    float volume_ = 1;
    bool muted_ = false;
    std::vector<Ref<VideoDisplay>> displays_;
    Subscription busy_;
    Subscription computing_;
};

}  // namespace reelpath
