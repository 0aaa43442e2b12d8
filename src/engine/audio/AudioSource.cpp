/*
 * Drives one mixer channel with one clip. Playback state lives in the channel; this class adds the
 * start time for a stopped source and a fade level that multiplies the volume. Play and Stop set
 * the fade's speed, and Update moves the level and ends the fade.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include "engine/system/Clock.h"
#include "engine/system/Math.h"

namespace reelpath {

void AudioSource::SetClip(AudioClipPtr clip) {
    // OpenAL refuses a new buffer while the source plays or is paused. The old clip is let go
    // last, once its buffer is detached.
    Stop();
    alSourcei(channel_.Id(), AL_BUFFER, clip ? clip->Buffer() : 0);
    clip_ = std::move(clip);
}

void AudioSource::Play(float fadeSeconds) {
    if (!clip_) return;
    fadePerSecond_ = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
    // A sound that is still playing fades on from its present level, so Play during a fade-out
    // turns it round without a jump.
    fade_ = fadeSeconds <= 0 ? 1 : IsPlaying() ? fade_ : 0;
    ApplyGain();
    if (IsPlaying()) return;
    // A paused source keeps its own offset. Otherwise the time from SetTime is used up here, so a
    // replay after the clip's end starts at 0.
    if (!IsPaused()) alSourcef(channel_.Id(), AL_SEC_OFFSET, std::exchange(startTime_, 0.f));
    alSourcePlay(channel_.Id());
}

void AudioSource::Pause() {
    alSourcePause(channel_.Id());
}

void AudioSource::Stop(float fadeSeconds) {
    startTime_ = 0;
    // A paused sound is stopped at once, even with a fade.
    if (fadeSeconds > 0 && IsPlaying()) {
        // The speed is for a fall from full level: at level 0.5, a fade of 2 seconds is over after
        // 1.
        fadePerSecond_ = -1 / fadeSeconds;
    } else {
        fadePerSecond_ = 0;
        alSourceStop(channel_.Id());
    }
}

bool AudioSource::IsPaused() const {
    return channel_.Get(AL_SOURCE_STATE) == AL_PAUSED;
}

float AudioSource::Time() const {
    return IsPlaying() || IsPaused() ? PcmSeconds(channel_.Get(AL_SAMPLE_OFFSET)) : startTime_;
}

void AudioSource::SetTime(float time) {
    // The mixer refuses an offset at or past the end.
    const float last = clip_ ? std::max(clip_->Length() - 0.001f, 0.f) : 0;
    time = time > 0 ? std::min(time, last) : 0;
    if (IsPlaying() || IsPaused()) {
        alSourcef(channel_.Id(), AL_SEC_OFFSET, time);
    } else {
        startTime_ = time;
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyGain();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyGain();
}

void AudioSource::SetLooping(bool looping) {
    alSourcei(channel_.Id(), AL_LOOPING, looping);
}

void AudioSource::ApplyGain() {
    channel_.SetGain(muted_ ? 0 : volume_ * fade_);
}

void AudioSource::Update() {
    if (fadePerSecond_ == 0) return;
    // The clamp lands on exactly 0 or 1, which the comparisons below rely on.
    fade_ = Clamp01(fade_ + fadePerSecond_ * Clock::Get().UnscaledDeltaTime());
    ApplyGain();
    if (fadePerSecond_ < 0 && fade_ == 0) Stop();
    if (fadePerSecond_ > 0 && fade_ == 1) fadePerSecond_ = 0;
}

}  // namespace reelpath
