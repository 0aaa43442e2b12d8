/*
 * Plays one video at a time from a web address or a file. Update takes the decoder's progress,
 * lands on the first picture after an opening or a seek, moves the clock, passes on sound and
 * pictures, and then emits events. What belongs to the current video lives in media_, which
 * DropMedia replaces as a whole. The clock runs on through the laps of a loop, with lapStart
 * marking where the current one began, and it follows the sound while that can be heard.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioDevice.h"
#include "engine/http/HttpClient.h"
#include "engine/system/Application.h"
#include "engine/system/Background.h"
#include "engine/system/Clock.h"
#include "engine/system/FileStream.h"
#include "engine/ui/Compositor.h"
#include "engine/video/VideoDisplay.h"

namespace reelpath {
namespace {

// The sound plays on this long past the last decoded picture, so that a late picture costs no click.
constexpr double kGrace = 0.2;
// The sound's position moves in the mixer's coarse steps; the clock takes this share of the difference each frame.
constexpr double kFollowRate = 0.15;
// Beyond this difference it jumps.
constexpr double kLargestDrift = 0.08;
// Time stamps are rounded.
constexpr double kTimeRounding = 0.001;

bool IsWebAddress(std::string_view location) {
    return location.starts_with("https://") || location.starts_with("http://");
}

Path InAssetsFolder(std::string_view name) {
    const auto file = PathInside(Application::Get().MediaFolder(), name);
    if (!file) throw Error("it is not a name inside the assets folder");
    return *file;
}

std::shared_ptr<ByteStream> OpenBytes(const std::string& location) {
    if (IsWebAddress(location)) return HttpClient::Get().OpenStream(location);
    if (location.find("://") != location.npos) throw Error("only http and https addresses are played");
    // A leading slash means a path as it stands; other names are looked up in the assets folder.
    return std::make_shared<FileStream>(location.starts_with('/') ? Path(location) : InAssetsFolder(location));
}

}  // namespace

VideoPlayer::VideoPlayer()
    : busy_(Background::Get().onIsBusy.Subscribe(
          [this](bool& busy) { busy |= media_.decoder && media_.decoder->IsBusy(); })),
      computing_(Background::Get().onIsComputing.Subscribe([this](bool& computing) {
          // Waiting for the network counts as busy but not as computing.
          computing |= media_.decoder && media_.decoder->IsBusy() && !media_.decoder->IsWaitingForNetwork();
      })) {}

void VideoPlayer::Open(const std::string& location, bool autoPlay) {
    std::string own = location;  // the argument may be Location()
    awaited_.reset();
    DropMedia();
    media_.location = std::move(own);
    media_.playing = autoPlay;
    try {
        media_.decoder = std::make_shared<DecoderThread>(OpenBytes(Location()), IsWebAddress(Location()));
        media_.decoder->SetLooping(looping_);
    } catch (const std::exception& failure) {
        // Not thrown to the caller: Update hands it to NextEvent as a failure, which becomes a
        // Failed event.
        media_.openFailure = failure.what();
    }
}

// Unlike Open and GiveUp, this also takes the last picture off the screen.
void VideoPlayer::Close() {
    awaited_.reset();
    DropMedia();
    picture_.Set(nullptr);
}

void VideoPlayer::GiveUp() {
    awaited_.reset();
    DropMedia();
    onEvent.Emit(VideoEvent::Failed);
}

// Emptying media_ first leaves the player in its initial state before the decoder is dealt with.
// The reference to the decoder is let go inside the background job instead of here.
void VideoPlayer::DropMedia() {
    sound_.Clear();
    if (auto decoder = std::exchange(media_, {}).decoder) {
        decoder->Abort();
        Background::Get().Run([decoder = std::move(decoder)]() mutable { decoder.reset(); }, [](const auto&) {});
    }
}

void VideoPlayer::Pause() {
    media_.playing = false;
    SetRunning(false);
}

void VideoPlayer::SetRunning(bool running) {
    media_.running = running;
    sound_.SetPlaying(running);
}

void VideoPlayer::Seek(double time) {
    if (!media_.decoder) return;
    constexpr double kLongestVideo = 1e6;
    // A negative time or NaN fails the comparison and becomes 0.
    media_.clock = time > 0 ? std::min(time, media_.endIsKnown ? media_.duration : kLongestVideo) : 0;
    media_.lapStart = 0;
    // Without a start, Update lands again once the decoder reports one. `playing` is left alone,
    // so a video that was playing goes on from there.
    media_.start.reset();
    media_.seeking = true;
    media_.finished = false;
    media_.running = false;
    media_.decoder->Seek(media_.clock);
    sound_.Clear();
}

void VideoPlayer::SetLooping(bool looping) {
    looping_ = looping;
    if (media_.decoder) media_.decoder->SetLooping(looping);
}

void VideoPlayer::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    sound_.SetGain(muted_ ? 0 : volume_);
}

void VideoPlayer::SetMuted(bool muted) {
    muted_ = muted;
    // Applies the gain again; volume_ outlives the muting.
    SetVolume(volume_);
}

bool VideoPlayer::LoadSubtitles(std::string_view name) {
    try {
        const Path file = InAssetsFolder(name);
        // A file without cues still replaces the earlier subtitles, while one that cannot be read
        // leaves them. They belong to media_, so they have to be loaded after Open.
        media_.subtitles = Subtitles::Parse(ReadFile(file));
        if (!media_.subtitles.IsEmpty()) return true;
        Log::Warning("The subtitle file {} has no cue; the clip plays without subtitles", file.string());
        return false;
    } catch (const Error& failure) {
        Log::Warning("Cannot load the subtitles {}: {}", name, failure.what());
        return false;
    }
}

void VideoPlayer::Update() {
    if (!HasMedia()) return;
    auto progress = media_.decoder ? media_.decoder->GetProgress() : DecoderThread::Progress();
    if (!media_.decoder) progress.failure = media_.openFailure;
    if (progress.warning && !std::exchange(media_.warned, true)) {
        Log::Warning("The video {} {}", Location().substr(0, Location().find('?')), *progress.warning);
    }

    if (progress.start) {
        media_.duration = progress.duration;
        media_.endIsKnown = progress.endIsKnown;
        if (!media_.start) Land(*progress.start);
        Advance(progress);
    }

    // A listener may open, close or seek, and then the rest is news of a video that is gone.
    const auto decoder = std::weak_ptr(media_.decoder);
    // Opening or closing changes the decoder and seeking clears the start. The weak pointer
    // notices this without keeping a dropped decoder alive.
    const auto start = media_.start;
    while (const auto event = NextEvent(progress)) {
        // While awaited_ is set, events are still used up, but listeners do not hear them.
        if (!awaited_) onEvent.Emit(*event);
        if (!media_.decoder || media_.decoder != decoder.lock() || media_.start != start) break;
    }
}

// Gives one event per call and marks it as given, so that the loop in Update can draw several in
// order. A seek leaves hadPicture and started as they are, so those two events do not come again.
std::optional<VideoEvent> VideoPlayer::NextEvent(const DecoderThread::Progress& progress) {
    if (media_.start) {
        if (!std::exchange(media_.hadPicture, true)) return VideoEvent::FirstFrameReady;
        if (media_.playing && !std::exchange(media_.started, true)) return VideoEvent::Started;
        if (std::exchange(media_.seeking, false)) return VideoEvent::FinishedSeeking;
        if (media_.playing && !looping_ && media_.endIsKnown && Time() + Clock::kTolerance >= media_.duration) {
            // Brings the clock back from the running timeline: after three laps of 10 seconds it
            // goes from 30 to 10.
            media_.lapStart = 0;
            media_.clock = media_.duration;
            media_.finished = true;
            Pause();
            return VideoEvent::FinishedPlaying;
        }
    }
    // What was decoded before the failure is played first.
    if (progress.failure && !media_.finished && (!media_.start || media_.clock >= progress.readyUntil)) {
        // An address may carry a signature in its query.
        Log::Error("Cannot play the video {}: {}", Log::Quoted(Location().substr(0, Location().find('?'))),
                   *progress.failure);
        // Only after logging, since this empties the location too.
        DropMedia();
        return VideoEvent::Failed;
    }
    return std::nullopt;
}

void VideoPlayer::Land(double start) {
    media_.start = media_.clock = start;
    // Makes the Advance that follows allow no grace, so playing begins only with something decoded
    // beyond the clock.
    media_.buffering = true;
    // Sound alone leaves the last picture on screen.
    if (auto picture = media_.decoder->TakePicture(std::numeric_limits<double>::infinity())) {
        picture_.Set(picture->planes);
        ++media_.statistics.shownPictures;
    }
}

void VideoPlayer::Advance(const DecoderThread::Progress& progress) {
    sound_.Queue(media_.decoder->TakeSound());
    // With pictures ready until 5.0, a running clock may reach 5.2 before it stops. It then
    // resumes only when they are ready beyond 5.2, which avoids rapid stopping and starting.
    const double grace = Clock::Get().IsStepped() || media_.buffering ? 0 : kGrace;
    const double limit = progress.readyUntil + grace;
    if (media_.running) {
        const double wanted = FollowSound(media_.clock + Clock::Get().UnscaledDeltaTime());
        // The clock does not step back for the sound, since pictures already taken are gone.
        media_.clock = std::max(media_.clock, std::min(wanted, limit));
    }
    media_.decoder->PlayedTo(media_.clock);
    media_.buffering = media_.clock >= limit;
    SetRunning(media_.playing && !media_.buffering && !IsCovered());

    if (media_.endIsKnown && Time() + Clock::kTolerance >= media_.duration) {
        // The end counts as reached slightly early, so the clock is lifted to it; otherwise the
        // next lap would start ahead of the clock.
        media_.clock = std::max(media_.clock, media_.lapStart + media_.duration);
        if (looping_) media_.lapStart += media_.duration;
    }
    ShowDuePicture();
}

double VideoPlayer::FollowSound(double clock) const {
    const auto heard = AudioDevice::Get().IsSilent() ? std::nullopt : sound_.Heard();
    if (!heard) return clock;
    const double drift = *media_.start + *heard - clock;
    // A drift of 0.04 moves the clock by 0.006 in this frame, one of 0.1 by all of it.
    return clock + (std::abs(drift) > kLargestDrift ? drift : drift * kFollowRate);
}

void VideoPlayer::ShowDuePicture() {
    // The next lap's pictures may be there already, though looping has been turned off since.
    const double lapEnd = media_.endIsKnown ? media_.lapStart + media_.duration : media_.clock + 1;
    // Stays just short of the lap's end, where the next lap's first picture lies: at 9.999 for a
    // first lap of 10 seconds.
    const double due = std::min(media_.clock + kTimeRounding, lapEnd - kTimeRounding);
    std::optional<VideoFrame> latest;
    while (auto picture = media_.decoder->TakePicture(due)) {
        // Of several due pictures only the last is shown; those it replaces count as dropped.
        media_.statistics.droppedPictures += latest.has_value();
        latest = std::move(picture);
    }
    if (!latest) return;
    picture_.Set(latest->planes);
    ++media_.statistics.shownPictures;
    const auto heard = sound_.Heard();
    // Positive when the picture is behind: sound at 5.03 with a picture of 5.00 gives 0.03.
    media_.statistics.lagBehindSound = heard ? std::optional(*media_.start + *heard - latest->time) : std::nullopt;
}

// One visible display is enough to keep playing, and so is having no running display, as when only
// the sound is wanted. Displays since given another player may still be in the list and are
// skipped.
bool VideoPlayer::IsCovered() const {
    bool covered = false;
    for (const Ref<VideoDisplay>& display : displays_) {
        if (!display || display->Player() != this || !display->IsRunning()) continue;
        if (Compositor::Get().Shows(display->Object())) return false;
        covered = true;
    }
    return covered;
}

}  // namespace reelpath
