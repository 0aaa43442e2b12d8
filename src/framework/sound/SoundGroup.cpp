/*
 * Shares a fixed set of audio sources among the sounds of a group. Play chooses a channel and
 * writes the sound's serial id on it, by which SourceOf finds the sound until another one takes
 * the channel. Mute and volume are applied to all channels together, whenever the group's values
 * or a channel's parameters change.
 */
#include "framework/sound/SoundGroup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace reelpath {

void SoundGroup::Awake() {
    for (int i = 0; i < channelCount; ++i) {
        agents_.push_back({Object().AddChild(fmt::format("Sound Agent Helper - {} - {}", name, i)).Add<AudioSource>()});
    }
}

void SoundGroup::SetMuted(bool muted) {
    muted_ = muted;
    ApplyLoudness();
}

void SoundGroup::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyLoudness();
}

void SoundGroup::ApplyLoudness() {
    for (const Agent& agent : agents_) {
        agent.source->SetMuted(muted_);
        agent.source->SetVolume(volume_ * agent.params.volumeInSoundGroup);
    }
}

AudioSource* SoundGroup::Play(int serialId, AudioClipPtr clip, const PlaySoundParams& params) {
    auto agent = std::ranges::find_if(agents_, &Agent::IsFree);
    if (agent == agents_.end()) {
        // With all channels busy, the lowest priority gives way, and among equals the lowest
        // serial id. Of (priority 1, id 2), (0, 7) and (0, 4), the last is chosen. A new sound of
        // equal priority still takes the channel.
        agent = std::ranges::min_element(
            agents_, {}, [](const Agent& busy) { return std::pair(busy.params.priority, busy.serialId); });
        if (agent == agents_.end() || agent->params.priority > params.priority) return nullptr;
    }
    agent->serialId = serialId;
    agent->params = params;
    // Needs the new params and comes before Play, so that the sound does not start at the loudness
    // of the one before.
    ApplyLoudness();
    agent->source->SetClip(std::move(clip));
    agent->source->SetLooping(params.loop);
    agent->source->Play(params.fadeInSeconds);
    return agent->source.Get();
}

AudioSource* SoundGroup::SourceOf(int serialId) const {
    const auto agent = std::ranges::find(agents_, serialId, &Agent::serialId);
    return agent == agents_.end() ? nullptr : agent->source.Get();
}

}  // namespace reelpath
