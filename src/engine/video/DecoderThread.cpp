/*
 * Decodes on a thread of its own and queues pictures and sound for the player. Run takes the
 * requests under the mutex, does one step of the reader unlocked, publishes the result under the
 * mutex again and sleeps when there was no work. The player's calls change the shared state under
 * the same mutex and wake the thread where that may give it something to do. A seek empties the
 * queues at once, while the reader itself jumps at the thread's next round.
 */
#include "engine/video/DecoderThread.h"

#include <algorithm>
#include <atomic>

#include "engine/video/MediaReader.h"

namespace reelpath {
namespace {

// More is asked of the reader only while fewer pictures than this wait to be taken.
constexpr size_t kPicturesAhead = 4;
// Sound alone is decoded this far ahead of the player's clock, which bounds what the thread and the mixer hold.
constexpr double kSoundAhead = 2;

}  // namespace

// Tells whether the thread is inside a call of a remote stream.
class DecoderThread::WatchedStream : public ByteStream {
public:
    WatchedStream(std::shared_ptr<ByteStream> bytes, bool remote) : bytes_(std::move(bytes)), remote_(remote) {}

    size_t Read(std::span<std::uint8_t> buffer) override {
        return Watched([&] { return bytes_->Read(buffer); });
    }
    std::optional<std::int64_t> Size() override {
        return Watched([&] { return bytes_->Size(); });
    }
    void Seek(std::int64_t offset) override { bytes_->Seek(offset); }
    bool HasBuffered(size_t bytes) override { return bytes_->HasBuffered(bytes); }
    void Abort() override { bytes_->Abort(); }

    // Atomic, since it is read without the mutex while the thread may be inside a call.
    std::atomic<bool> waiting = false;

private:
    template <class Call>
    std::invoke_result_t<Call> Watched(Call call) {
        waiting = remote_;
        const auto result = call();
        waiting = false;
        return result;
    }

    std::shared_ptr<ByteStream> bytes_;
    bool remote_;
};

// The thread starts among the member initialisers, so the members that Run uses must be declared
// before thread_.
DecoderThread::DecoderThread(std::shared_ptr<ByteStream> bytes, bool remote)
    : bytes_(std::make_unique<WatchedStream>(std::move(bytes), remote)), thread_([this] {
          try {
              Run();
          } catch (const std::exception& failure) {
              // Run's lock was released as the exception left it, so taking the mutex here does
              // not deadlock.
              const std::scoped_lock lock(mutex_);
              progress_.failure = failure.what();
          }
      }) {}

DecoderThread::~DecoderThread() {
    Abort();
    thread_.join();
}

void DecoderThread::Run() {
    MediaReader reader(*bytes_);
    double start = 0;
    std::unique_lock lock(mutex_);
    soundAlone_ = !reader.HasPicture();
    while (!aborted_) {
        const std::optional<double> seekTo = std::exchange(seekTo_, std::nullopt);
        const bool wantsMore = WantsMore();
        const bool looping = looping_;
        idle_ = true;  // unless Wake is called meanwhile, or there was work
        working_ = true;
        // Unlocked while reading and decoding, so that the player's calls do not wait for the
        // stream or the codec.
        lock.unlock();
        if (seekTo) {
            // Until the end has been read, the duration does not limit a seek.
            start = reader.HasReadTheEnd() ? std::min(*seekTo, reader.Duration()) : *seekTo;
            reader.Seek(start);
        }
        const bool worked = reader.Step(wantsMore, looping);
        lock.lock();

        // A seek that came during the step has already emptied the queues, and what the step made
        // belongs to the old place.
        if (!seekTo_) Publish(reader, start);
        // Wake may have cleared idle_ during the step; the &= keeps that, so the request is not
        // slept through.
        idle_ &= !worked;
        working_ = false;
        wakeUp_.wait(lock, [this] { return !idle_; });
    }
}

void DecoderThread::Publish(MediaReader& reader, double start) {
    for (VideoFrame& picture : reader.TakePictures()) {
        picturesUntil_ = std::max(picture.time, start);
        pictures_.push_back(std::move(picture));
        progress_.start = start;
    }
    const Pcm sound = reader.TakeSound();
    sound_.insert(sound_.end(), sound.begin(), sound.end());
    // Sound already taken stays counted, as this tells how far decoding has come since the seek.
    soundSeconds_ += PcmSeconds(sound.size());
    // Sound alone is ready with its first sound, or at once when a seek lands on the end.
    if (soundAlone_ && reader.HasDecodedSound() && (!sound.empty() || reader.IsDrained())) progress_.start = start;

    progress_.duration = reader.Duration();
    progress_.warning = reader.Warning();
    progress_.endIsKnown = reader.HasReadTheEnd();
    if (reader.IsDrained()) {
        // The error leaves Run, ends the thread and becomes progress_.failure.
        if (!progress_.start) throw Error("none of its {} can be decoded", soundAlone_ ? "sound" : "pictures");
        progress_.readyUntil = reader.LapEnd();
    } else {
        const double soundUntil = start + soundSeconds_;
        // The track that is further behind decides: pictures until 3.2 and sound until 2.9 are
        // ready until 2.9.
        const double ready = soundAlone_         ? soundUntil
                             : reader.HasSound() ? std::min(picturesUntil_, soundUntil)
                                                 : picturesUntil_;
        progress_.readyUntil = std::max(progress_.readyUntil, ready);
    }
}

bool DecoderThread::WantsMore() const {
    if (!soundAlone_) return pictures_.size() < kPicturesAhead;
    // From 10, with 1.5 seconds decoded and playback still at 10, 11.5 is under 12, so more is
    // wanted.
    return soundFrom_ + soundSeconds_ < playedTo_ + kSoundAhead;
}

// Call with mutex_ held, which guards idle_.
void DecoderThread::Wake() {
    idle_ = false;
    wakeUp_.notify_one();
}

void DecoderThread::Abort() {
    bytes_->Abort();
    const std::scoped_lock lock(mutex_);
    aborted_ = true;
    Wake();
}

void DecoderThread::SetLooping(bool looping) {
    const std::scoped_lock lock(mutex_);
    looping_ = looping;
    Wake();
}

void DecoderThread::Seek(double time) {
    const std::scoped_lock lock(mutex_);
    // Replaces an earlier seek that the thread has not taken up yet.
    seekTo_ = time;
    soundFrom_ = playedTo_ = time;
    progress_.start.reset();
    progress_.readyUntil = picturesUntil_ = soundSeconds_ = 0;
    pictures_.clear();
    sound_.clear();
    Wake();
}

DecoderThread::Progress DecoderThread::GetProgress() const {
    const std::scoped_lock lock(mutex_);
    return progress_;
}

std::optional<VideoFrame> DecoderThread::TakePicture(double time) {
    const std::scoped_lock lock(mutex_);
    // Gives one picture a call, the oldest, once it is due; a player that is behind calls again.
    if (pictures_.empty() || pictures_.front().time > time) return std::nullopt;
    VideoFrame picture = std::move(pictures_.front());
    pictures_.pop_front();
    Wake();
    return picture;
}

Pcm DecoderThread::TakeSound() {
    const std::scoped_lock lock(mutex_);
    // Needs no Wake, since the lead is measured from playedTo_ and not by what has been taken.
    return std::exchange(sound_, {});
}

void DecoderThread::PlayedTo(double time) {
    const std::scoped_lock lock(mutex_);
    playedTo_ = time;
    // Pictures wake the thread as they are taken.
    if (soundAlone_ && WantsMore()) Wake();
}

bool DecoderThread::IsBusy() const {
    const std::scoped_lock lock(mutex_);
    // idle_ is set while a step still runs, so working_ is needed too. That stays set when the
    // step throws, hence the test of failure.
    return (working_ || !idle_) && !progress_.failure;
}

bool DecoderThread::IsWaitingForNetwork() const {
    return bytes_->waiting;
}

}  // namespace reelpath
