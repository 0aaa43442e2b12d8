// What the settings screens do to the game, shared by the phone, desktop and cloud-gaming editions: the channels'
// mute and volume, the characters' voice, the language and the build's pages. Each change takes effect and is saved
// at once.
#pragma once

#include <optional>
#include <string>

#include "framework/Language.h"
#include "frontend/settings/SettingRules.h"

namespace reelpath::SettingActions {

// The channels that a player sets. The video channel is the shared player's master together with the sound group
// "Sound"; the others are the sound groups "UISound" and "Music".
enum class Channel { Video, UISound, Music };

// The channel that a switch of the settings screens sets; the voice switch sets none.
std::optional<Channel> ChannelOf(SettingRules::SettingKind kind);

bool IsOn(Channel channel);
float Volume(Channel channel);
void SetOn(Channel channel, bool on);
void SetVolume(Channel channel, float volume);
// One volume for everything, where the cloud service's own client mixes the sound.
void SetEveryVolume(float volume);

// The signed-in player's voice setting, saved and reported to the server.
void SetManSound(bool on);

// Opens a page of the build's in the browser. A build without its address says so to the player, and names `key` in
// the log.
void OpenBuildPage(const std::string& url, std::string_view key);

// False, and nothing done, when it already is the language. Otherwise it is stored and saved; the calling screen
// relabels itself, and the screens beneath do when they resume.
bool SetLanguage(Language language);

}  // namespace reelpath::SettingActions
