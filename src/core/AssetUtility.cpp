/*
 * Builds the two paths that follow the current language, names the font for a language, and
 * searches a folder tree for files by suffix. The language is read at each call, so a path made
 * before a language change still points to the old one.
 */
#include "core/AssetUtility.h"

#include "core/GameManager.h"
#include "framework/LocalizationComponent.h"

namespace reelpath::AssetUtility {
namespace {

// A language without a case of its own gets the "CN" subtitles.
std::string_view SubtitlesFolder(Language language) {
    switch (language) {
        case Language::ChineseTraditional: return "CHT";
        case Language::English: return "EN";
        case Language::Japanese: return "JP";
        case Language::Korean: return "KR";
        default: return "CN";
    }
}

}  // namespace

std::string GetSubtitlesAsset(std::string_view name) {
    return fmt::format("Subtitles/{}/{}.srt", SubtitlesFolder(GameManager::Localization().GetLanguage()), name);
}

std::string GetDictionaryAsset(std::string_view name) {
    return fmt::format("Assets/GameMain/Localization/{0}/Dictionaries/{1}.xml",
                       LanguageName(GameManager::Localization().GetLanguage()), name);
}

std::string_view GetTMPFontAssetName(Language language) {
    if (language == Language::Other) return "";
    return language == Language::Korean ? "ChosunKg SDF" : "AaRiXiRuanMengTianXinTi-2 SDF";
}

std::vector<Path> FindFiles(const Path& folder, std::string_view suffix) {
    std::vector<Path> files;
    // With this error code, a folder that can't be opened gives an empty result instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        const std::string name = entry.path().filename();
        // The suffix starts at the first dot, so "a.b.xml" matches ".b.xml" and not ".xml". A name
        // without a dot has npos cut down to its size, which makes substr return "" rather than
        // throw.
        if (entry.is_regular_file() && name.substr(std::min(name.find('.'), name.size())) == suffix)
            files.push_back(entry);
    }
    return files;
}

}  // namespace reelpath::AssetUtility
