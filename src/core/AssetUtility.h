// The rules that turn the name of an asset into its path in the game folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/system/Files.h"
#include "framework/Language.h"

namespace reelpath::AssetUtility {

struct PathRule {
    std::string operator()(std::string_view name) const { return fmt::format(fmt::runtime(format), name); }

    std::string_view format;
};

constexpr PathRule GetUIFormAsset{"Assets/GameMain/Res/UI/UIForms/{0}.xml"};
constexpr PathRule GetDataTableAsset{"Assets/GameMain/Res/DataTables/{0}.json"};
constexpr PathRule GetMusicAsset{"Assets/GameMain/Res/Music/{0}.mp3"};
constexpr PathRule GetSoundAsset{"Assets/GameMain/Res/Sound/{0}.mp3"};
constexpr PathRule GetUISoundAsset{"Assets/GameMain/Res/UISound/{0}.mp3"};
constexpr PathRule GetManSoundAsset{"Assets/GameMain/Res/ManSound/{0}.mp3"};
constexpr PathRule GetConfigAsset{"Assets/GameMain/Configs/{0}.txt"};
constexpr PathRule GetEntityAsset{"Assets/GameMain/Res/Entities/{0}.xml"};
constexpr PathRule GetUIImageAsset{"Assets/GameMain/Res/UI/Images/{0}.png"};
constexpr PathRule GetUITextureAsset{"Assets/GameMain/Res/UI/Textures/{0}.png"};
constexpr PathRule GetSceneAsset{"Resources/Scenes/{0}.xml"};
constexpr PathRule GetTemplateAsset{"Resources/Templates/{0}.xml"};
constexpr PathRule GetAtlasSpriteAsset{"Resources/{0}.png"};
constexpr PathRule GetFontAsset{"Resources/Fonts/{0}.ttc"};

// These two go by the current language. The subtitles lie in the read-only assets folder.
std::string GetSubtitlesAsset(std::string_view name);
std::string GetDictionaryAsset(std::string_view name);

// Empty for a language that the game does not speak.
std::string_view GetTMPFontAssetName(Language language);

// The files at any depth below `folder` whose name, from its first "." on, is `suffix`.
std::vector<Path> FindFiles(const Path& folder, std::string_view suffix);

}  // namespace reelpath::AssetUtility
