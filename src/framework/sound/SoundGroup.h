// Sounds that share a mute and a volume, and a fixed number of channels. Each channel is a child object
// "Sound Agent Helper - GROUP - N" with an AudioSource.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace reelpath {

struct PlaySoundParams {
    // With no channel free, a sound takes that of the least important one, unless that is more important than itself.
    int priority = 0;
    bool loop = false;
    float volumeInSoundGroup = 1;
    float fadeInSeconds = 0;
};

class SoundGroup : public Component {
public:
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // Null when the sound finds no channel.
    AudioSource* Play(int serialId, AudioClipPtr clip, const PlaySoundParams& params);
    // Null when no channel has that sound any more.
    AudioSource* SourceOf(int serialId) const;

    std::string name;
    int channelCount = 1;

private:
    struct Agent {
        bool IsFree() const { return !source->IsPlaying() && !source->IsPaused(); }

        Ref<AudioSource> source;
        int serialId = 0;
        PlaySoundParams params = {};
    };

    void Awake() override;
    void ApplyLoudness();

    std::vector<Agent> agents_;
    bool muted_ = false;
    float volume_ = 1;
};

}  // namespace reelpath
