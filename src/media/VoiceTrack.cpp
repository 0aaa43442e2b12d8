/*
 * Plays a clip's voice track in step with its picture. Player events and the check in Update lead
 * to SetAudioClip, which loads, pauses or aligns the voice according to the state it finds, so it
 * can be called again at any moment. A new clip goes through Forget first, and the generation
 * raised there makes a load still under way drop its result.
 */
#include "media/VoiceTrack.h"

#include <algorithm>
#include <cctype>

#include "core/AssetUtility.h"
#include "core/GameManager.h"
#include "core/sound/SoundExtension.h"
#include "engine/audio/AudioSource.h"
#include "framework/ResourceComponent.h"
#include "media/MediaFiles.h"
#include "media/VideoUtility.h"

namespace reelpath {
namespace {

constexpr int kLoadPriority = 30;
// In seconds. A source cannot be put at its clip's very end.
constexpr float kEndMargin = 0.01f;

// An empty file stands for each voice track.
bool CheckIsExit(std::string name) {
    // The name Clip01 leads to gamemain/res/mansound/clip01.dat. The letter is taken as unsigned
    // because tolower is undefined for negative characters.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::string marker = fmt::format("gamemain/res/mansound/{}.dat", name);
    if (HasMediaFile(marker)) return true;
    Log::Info("文件不存在或无法访问: {}", MediaFilePath(marker));
    return false;
}

}  // namespace

// The player must be set before this runs.
void VoiceTrack::Awake() {
    events_ = player->onEvent.Subscribe([this](VideoEvent event) { OnMediaPlayerEvent(event); });
}

void VoiceTrack::OnMediaPlayerEvent(VideoEvent event) {
    if (event == VideoEvent::Started) PlayManSound();
    if (event == VideoEvent::FinishedSeeking) SetAudioClip();
}

void VoiceTrack::Update() {
    if (name_.empty()) return;
    if (!player || !player->HasStarted()) return Forget();
    // Pausing and resuming are noticed here, by comparing the player with what SetAudioClip last
    // recorded, and not through an event.
    if (player->IsMoving() != wasMoving_) SetAudioClip();
}

void VoiceTrack::Forget() {
    SoundExtension::StopManSound();
    name_.clear();
    clip_.reset();
    loading_ = false;
    ++generation_;
}

void VoiceTrack::PlayManSound() {
    Forget();
    const std::string name = player ? VideoUtility::ClipName(player->Location()) : "";
    if (name.empty() || !CheckIsExit(name)) return;
    name_ = name;
    SetAudioClip();
}

void VoiceTrack::SetAudioClip() {
    // Recorded ahead of the early returns; otherwise Update would find the same change again in
    // the next frame.
    wasMoving_ = player && player->IsMoving();
    if (!SoundExtension::IsManSoundOpen()) return SoundExtension::StopManSound();
    AudioSource* source = SoundExtension::ManSoundSource();
    if (!source || name_.empty()) return;
    if (!clip_) return Load();
    if (!wasMoving_) return source->Pause();

    if (source->Clip() != clip_) source->SetClip(clip_);
    source->SetLooping(false);
    // With a track of 10 s and the picture at 12 s, the source is put at 9.99 s.
    source->SetTime(std::min(static_cast<float>(player->Time()), clip_->Length() - kEndMargin));
    source->SetVolume(SoundExtension::GetVolume(SoundGroupName::Sound));
    source->Play();
}

// The picture moves on while the track loads, so it is not played from its start but joins in at the picture's time.
void VoiceTrack::Load() {
    // Further calls during a load end here, until Forget clears the flag for the next clip.
    if (std::exchange(loading_, true)) return;
    const std::string asset = AssetUtility::GetManSoundAsset(name_);
    GameManager::Resource().LoadAudio(
        asset, kLoadPriority,
        [self = Ref(*this), generation = generation_](AudioClipPtr clip) {
            if (!self || self->generation_ != generation) return;
            self->clip_ = std::move(clip);
            self->SetAudioClip();
        },
        [asset](const std::string& message) {
            Log::Error("Can not load asset  from '{}' with error message '{}'.", asset, message);
        });
}

}  // namespace reelpath
