/*
 * Finds the shared video player among this object's children and keeps its volume and mute in the
 * settings under the "Master" keys. Fetching the player applies the saved values to it; the
 * setters change the player first and then save. The getters answer from the settings, and fill in
 * a missing value from the player before they read it.
 */
#include "media/MediaPlayerComponent.h"

#include "core/Const.h"
#include "core/sound/SoundExtension.h"
#include "core/text/FormatText.h"
#include "framework/SettingComponent.h"

namespace reelpath {
namespace {

constexpr std::string_view kMaster = "Master";

std::string VolumeKey() {
    return FormatText(Const::SettingKey::SoundGroupVolume, kMaster);
}

std::string MutedKey() {
    return FormatText(Const::SettingKey::SoundGroupMuted, kMaster);
}

}  // namespace

VideoPlayer* MediaPlayerComponent::GetMediaPlayer() {
    const SceneObject* child = Object().TryFind("MediaPlayer");
    // Kept even when null, so that after a failed lookup Play and Pause do nothing and do not use
    // an earlier player.
    mediaPlayer = child ? child->Get<VideoPlayer>() : nullptr;
    if (!mediaPlayer) return nullptr;

    const SettingComponent& setting = GameManager::Setting();
    // With nothing saved, the player's present value is the default, so it keeps what it has.
    mediaPlayer->SetVolume(setting.GetFloat(VolumeKey(), mediaPlayer->Volume()));
    mediaPlayer->SetMuted(setting.GetBool(MutedKey(), mediaPlayer->IsMuted()));
    return mediaPlayer.Get();
}

void MediaPlayerComponent::Play() {
    if (mediaPlayer) mediaPlayer->Play();
}

void MediaPlayerComponent::Pause() {
    if (mediaPlayer) mediaPlayer->Pause();
}

void MediaPlayerComponent::SetVolume(float volume) {
    VideoPlayer* player = StoredPlayer();
    if (!player) return;
    player->SetVolume(volume);
    SoundExtension::SetVolume(SoundGroupName::Sound, volume);
    // Saves what the player reports after the change rather than the argument, so that the setting
    // matches the player.
    GameManager::Setting().SetFloat(VolumeKey(), player->Volume());
    GameManager::Setting().Save();
}

float MediaPlayerComponent::GetVolume() {
    const VideoPlayer* player = StoredPlayer();
    if (!player) return 0;
    SettingComponent& setting = GameManager::Setting();
    if (!setting.HasSetting(VolumeKey())) {
        setting.SetFloat(VolumeKey(), player->Volume());
        setting.Save();
    }
    return setting.GetFloat(VolumeKey());
}

void MediaPlayerComponent::SetMute(bool mute) {
    VideoPlayer* player = StoredPlayer();
    if (!player) return;
    player->SetMuted(mute);
    GameManager::Setting().SetBool(MutedKey(), mute);
    GameManager::Setting().Save();
}

bool MediaPlayerComponent::IsMute() {
    const VideoPlayer* player = StoredPlayer();
    if (!player) return false;
    // SetMute writes the missing key from the player's present state, so the read below finds it.
    if (!GameManager::Setting().HasSetting(MutedKey())) SetMute(player->IsMuted());
    return GameManager::Setting().GetBool(MutedKey());
}

void MediaPlayerComponent::CloseMediaAndAudio() {
    // Looks the child up again, so a player that was not fetched before is closed too.
    if (VideoPlayer* player = GetMediaPlayer()) player->Close();
    SoundExtension::StopManSound();
}

}  // namespace reelpath
