// Plays one clip at a time. Fades run in unscaled time; hiding the object stops the sound.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Channel.h"
#include "engine/scene/Component.h"

namespace reelpath {

class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return clip_; }
    // Stops whatever was playing.
    void SetClip(AudioClipPtr clip);

    // Goes on from the present time, which is 0 after a stop or the clip's end.
    void Play(float fadeSeconds = 0);
    void Pause();
    void Stop(float fadeSeconds = 0);

    // Also while it fades out.
    bool IsPlaying() const { return channel_.IsPlaying(); }
    bool IsPaused() const;

    // In seconds.
    float Time() const;
    void SetTime(float time);

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    void SetMuted(bool muted);
    void SetLooping(bool looping);

private:
    void OnDisable() override { Stop(); }
    void Update() override;
    void ApplyGain();

    AudioClipPtr clip_;
    Channel channel_;  // after the clip, which cannot be freed while it is attached
    float startTime_ = 0;
    float volume_ = 1;
    bool muted_ = false;
    float fade_ = 1;
    float fadePerSecond_ = 0;
};

}  // namespace reelpath
