/*
 * Plays sounds by turning a table row, or for the voice track a name, into an asset path and
 * parameters for the sound component. The serial ids of the current music and voice are kept in
 * file-wide variables, so that the next piece or a stop call can end them. The voice functions
 * also work directly on the AudioSource of one fixed channel in the scene. Mute and volume go to
 * the sound group first and then into the settings.
 */
#include "core/sound/SoundExtension.h"

#include "core/AssetUtility.h"
#include "core/Const.h"
#include "core/DataTableExtension.h"
#include "core/text/FormatText.h"
#include "framework/SettingComponent.h"
#include "framework/sound/SoundComponent.h"

namespace reelpath::SoundExtension {
namespace {

constexpr float FadeVolumeDuration = 1;
constexpr int kMusicPriority = 64;

// Load priorities.
constexpr int MusicAsset = 20;
constexpr int SoundAsset = 30;
constexpr int UISoundAsset = 30;

Serial s_MusicSerialId;
Serial s_ManSoundSerialId;
Serial s_UISoundSerialId;

// Callers have to check for null; the warning has been given by then.
SoundGroup* FindGroup(std::string_view name) {
    SoundGroup* group = GameManager::Sound().GetSoundGroup(name);
    if (!group) Log::Warning("{}", name.empty() ? "Sound group name is null or empty." : "Sound group is invalid.");
    return group;
}

template <class Row>
const Row* RowOrWarning(int id, std::string_view kind) {
    const Row* row = FindRow<Row>(id);
    if (!row) Log::Warning("Can not load {} '{}' from data table.", kind, id);
    return row;
}

}  // namespace

// The present music is stopped before anything is looked up, so a missing table or row ends in
// silence and not in the old piece playing on. A missing table gives no warning, unlike a missing
// row.
Serial PlayMusic(Music music) {
    StopMusic();
    if (!GameManager::DataTable().GetDataTable<DRMusic>()) return std::nullopt;
    const auto* row = RowOrWarning<DRMusic>(static_cast<int>(music), "music");
    if (!row) return std::nullopt;
    const PlaySoundParams params{.priority = kMusicPriority, .loop = true, .fadeInSeconds = FadeVolumeDuration};
    return s_MusicSerialId = GameManager::Sound().PlaySound(AssetUtility::GetMusicAsset(row->AssetName),
                                                            SoundGroupName::Music, MusicAsset, params);
}

void StopMusic() {
    // Emptying the id as it is read makes a second stop do nothing.
    if (const Serial music = std::exchange(s_MusicSerialId, {}))
        GameManager::Sound().StopSound(*music, FadeVolumeDuration);
}

// Does not stop the interface sound before it, so quick clicks may overlap.
Serial PlayUISound(UISound sound) {
    const auto* row = RowOrWarning<DRUISound>(static_cast<int>(sound), "UI sound");
    if (!row) return std::nullopt;
    const PlaySoundParams params{.priority = row->Priority, .volumeInSoundGroup = static_cast<float>(row->Volume)};
    return s_UISoundSerialId = GameManager::Sound().PlaySound(AssetUtility::GetUISoundAsset(row->AssetName),
                                                              SoundGroupName::UISound, UISoundAsset, params);
}

void StopUISound(Serial serialId) {
    if (serialId) GameManager::Sound().StopSound(*serialId);
}

Serial PlaySound(int soundId) {
    const auto* row = RowOrWarning<DRSound>(soundId, "sound");
    if (!row) return std::nullopt;
    // Filled by position: priority, loop, volume in the group, fade-in. A change in the order of
    // the struct's fields would shift these values.
    const PlaySoundParams params{row->Priority, row->Loop, static_cast<float>(row->Volume), FadeVolumeDuration};
    return GameManager::Sound().PlaySound(AssetUtility::GetSoundAsset(row->AssetName), SoundGroupName::Sound,
                                          SoundAsset, params);
}

bool IsManSoundOpen() {
    return GameManager::Setting().GetBool(Const::PerUser(Const::SettingKey::ManSoundOpen));
}

// Found by its path in the scene, which contains the group's name and the number 0. If either
// changes there, this gives null and the voice can be neither stopped nor sought.
AudioSource* ManSoundSource() {
    const SceneObject* channel =
        GameManager::Sound().Object().TryFind("Sound Instances/Sound Group - Sound/Sound Agent Helper - Sound - 0");
    return channel ? channel->Get<AudioSource>() : nullptr;
}

// An empty name returns before the stop, so the present voice plays on. With the voice setting
// off, the present voice is still stopped and no new one starts.
Serial PlayManSound(std::string_view voiceName) {
    if (voiceName.empty()) return std::nullopt;
    StopManSound();
    if (!IsManSoundOpen()) return std::nullopt;
    return s_ManSoundSerialId = GameManager::Sound().PlaySound(AssetUtility::GetManSoundAsset(voiceName),
                                                               SoundGroupName::Sound, SoundAsset, {});
}

// Does not ask for the voice setting, so a voice can be ended after the user has switched it off.
// Without the channel it returns early and keeps the serial id.
void StopManSound() {
    if (!ManSoundSource()) return;
    ResetManSoundTime();
    if (const Serial voice = std::exchange(s_ManSoundSerialId, {})) GameManager::Sound().StopSound(*voice);
}

void PauseManSound() {
    if (IsManSoundOpen() && s_ManSoundSerialId) GameManager::Sound().PauseSound(*s_ManSoundSerialId);
}

void ResumeManSound() {
    if (IsManSoundOpen() && s_ManSoundSerialId) GameManager::Sound().ResumeSound(*s_ManSoundSerialId);
}

// Works on the channel itself and not through the serial id. Play follows the new time, so seeking
// also sets a halted channel going.
void SeekManSound(float seconds) {
    AudioSource* source = ManSoundSource();
    if (!IsManSoundOpen() || !source || !source->Clip()) return;
    source->SetTime(seconds);
    source->Play();
}

// Takes the clip away and does not touch the time. Until the channel has a clip again,
// SeekManSound does nothing.
void ResetManSoundTime() {
    if (AudioSource* source = ManSoundSource()) source->SetClip(nullptr);
}

void SetMute(std::string_view groupName, bool mute) {
    SoundGroup* group = FindGroup(groupName);
    if (!group) return;
    group->SetMuted(mute);
    GameManager::Setting().SetBool(FormatText(Const::SettingKey::SoundGroupMuted, groupName), mute);
    GameManager::Setting().Save();
}

void SetVolume(std::string_view groupName, float volume) {
    SoundGroup* group = FindGroup(groupName);
    if (!group) return;
    group->SetVolume(volume);
    // Saves what the group reports after the change, not the argument, so the setting agrees with
    // the group even if that adjusts the value.
    GameManager::Setting().SetFloat(FormatText(Const::SettingKey::SoundGroupVolume, groupName), group->Volume());
    GameManager::Setting().Save();
}

bool IsMuted(std::string_view groupName) {
    const SoundGroup* group = FindGroup(groupName);
    return !group || group->IsMuted();
}

float GetVolume(std::string_view groupName) {
    const SoundGroup* group = FindGroup(groupName);
    return group ? group->Volume() : 0;
}

}  // namespace reelpath::SoundExtension
