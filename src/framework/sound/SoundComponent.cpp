/*
 * Starts a sound in two steps: PlaySound hands out a serial id and asks for the clip, and a
 * callback later gives the clip to the group. Until then the id's entry in loading_ stands for the
 * sound, so that it can be stopped or paused before it is heard. Once it plays, it is found by
 * asking the groups for its id.
 */
#include "framework/sound/SoundComponent.h"

#include "engine/system/Log.h"
#include "framework/FindService.h"

namespace reelpath {

void SoundComponent::Awake() {
    resources_ = TryFindService<ResourceComponent>(*this);
}

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) const {
    for (SoundGroup* group : Object().GetAllInTree<SoundGroup>()) {
        if (group->name == name) return group;
    }
    return nullptr;
}

int SoundComponent::PlaySound(const std::string& asset, std::string_view groupName, int loadPriority,
                              const PlaySoundParams& params) {
    const int serialId = ++lastSerialId_;
    const auto play = [=, this, group = Ref(GetSoundGroup(groupName))](AudioClipPtr clip) {
        // Takes the entry out and shows whether there was one. If StopSound has erased it
        // meanwhile, the clip is dropped unplayed.
        const auto paused = loading_.extract(serialId);
        AudioSource* source = paused ? group->Play(serialId, std::move(clip), params) : nullptr;
        if (source && paused.mapped()) source->Pause();
    };
    // Must come before LoadAudio: a callback that ran at once would find no entry and take the
    // sound for a stopped one.
    loading_[serialId] = false;
    resources_->LoadAudio(asset, loadPriority, play, [=, this](const std::string& cause) {
        loading_.erase(serialId);
        Log::Error("Cannot play the sound {}: {}", asset, cause);
    });
    return serialId;
}

void SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    loading_.erase(serialId);
    if (AudioSource* source = SourceOf(serialId)) source->Stop(fadeOutSeconds);
}

void SoundComponent::SetPaused(int serialId, bool paused) {
    if (loading_.contains(serialId)) loading_[serialId] = paused;
    AudioSource* source = SourceOf(serialId);
    if (source && paused) source->Pause();
    // Only a paused source is set going again, so resuming a sound that has ended does not replay
    // it.
    if (source && !paused && source->IsPaused()) source->Play();
}

AudioSource* SoundComponent::SourceOf(int serialId) const {
    for (const SoundGroup* group : Object().GetAllInTree<SoundGroup>()) {
        if (AudioSource* source = group->SourceOf(serialId)) return source;
    }
    return nullptr;
}

}  // namespace reelpath
