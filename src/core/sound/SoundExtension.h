// The game's one way to sound: music, interface sounds, the voice track, and the groups' saved mute and volume.
// What plays gives its serial id at once, before it has loaded; a missing row gives none and a warning.
#pragma once

#include <optional>
#include <string_view>

#include "core/sound/SoundIds.h"

namespace reelpath {

class AudioSource;

namespace SoundExtension {

using Serial = std::optional<int>;

// Takes over from the present music, with a fade of a second, even if that is the same piece.
Serial PlayMusic(Music music);
void StopMusic();

Serial PlayUISound(UISound sound);
void StopUISound(Serial serialId);

// A row of the "Sound" table.
Serial PlaySound(int soundId);

// The voice track. Playing, pausing, resuming and seeking need the user's voice setting to be on.
bool IsManSoundOpen();
Serial PlayManSound(std::string_view voiceName);
void StopManSound();
void PauseManSound();
void ResumeManSound();
void SeekManSound(float seconds);
void ResetManSoundTime();
// Its channel; null when the scene has none.
AudioSource* ManSoundSource();

// The setters save at once. For a group that does not exist they warn, and the getters give true and 0.
void SetMute(std::string_view groupName, bool mute);
void SetVolume(std::string_view groupName, float volume);
bool IsMuted(std::string_view groupName);
float GetVolume(std::string_view groupName);

}  // namespace SoundExtension
}  // namespace reelpath
