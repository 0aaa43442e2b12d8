// The game's fixed keys: of the config texts and of the persisted settings. The server's addresses are in ServerAPI.h.
#pragma once

#include <string>
#include <string_view>

namespace reelpath::Const {

using Key = std::string_view;

namespace BuildConfigKey {
constexpr Key GameVersion = "GameVersion";
constexpr Key InternalVersion = "InternalVersion";
constexpr Key CheckVersionUrl = "CheckVersionUrl";
constexpr Key PrivacyUrl = "PrivacyUrl";
constexpr Key CloudLinkUrl = "CloudLinkUrl";
constexpr Key GameKey = "GameKey";
}  // namespace BuildConfigKey

namespace ServerConfigKey {
constexpr Key GameServerIP = "GameServerIP";
constexpr Key GameServerPort = "GameServerPort";
}  // namespace ServerConfigKey

namespace ProcedureDataKey {
constexpr Key NextSceneId = "NextSceneId";
}  // namespace ProcedureDataKey

namespace SettingKey {
constexpr Key Language = "Setting.Language";
constexpr Key Quality = "Setting.Quality";
constexpr Key MusicMuted = "Setting.MusicMuted";
constexpr Key MusicVolume = "Setting.MusicVolume";
constexpr Key SoundMuted = "Setting.SoundMuted";
constexpr Key SoundVolume = "Setting.SoundVolume";
constexpr Key UISoundMuted = "Setting.UISoundMuted";
constexpr Key UISoundVolume = "Setting.UISoundVolume";
constexpr Key FirstLogin = "Setting.FirstLogin";

// With the name of a sound group.
constexpr Key SoundGroupMuted = "Setting.{0}Muted";
constexpr Key SoundGroupVolume = "Setting.{0}Volume";

// For PerUser.
constexpr Key FullScreen = "Setting.FullScreen.{0}";
constexpr Key WindowScreen = "Setting.WindowScreen.{0}";
constexpr Key QuitToggle = "Setting.QuitToggle.{0}";
constexpr Key CurStoryNodeId = "Setting.CurStoryNodeId.{0}";
constexpr Key ManSoundOpen = "Setting.ManSound.{0}";
constexpr Key ClueGuide = "Setting.ClueGuide.{0}";
constexpr Key ChatGuide = "Setting.ChatGuide.{0}";
}  // namespace SettingKey

// The key of the signed-in user.
std::string PerUser(Key format);

}  // namespace reelpath::Const
