/*
 * Translates between Language values, their names in the settings, font tags and device locales.
 * One table serves all these lookups, and a second list holds names that are valid but lead to
 * Language::Other.
 */
#include "framework/Language.h"

#include <algorithm>

namespace reelpath {
namespace {

struct Names {
    Language language;
    std::string_view name;
    std::string_view tag;
};

// Other must stay last: NamesOf falls back to the last entry, and the tag "en" has to find English
// first.
constexpr Names kNames[] = {
    {Language::ChineseSimplified, "ChineseSimplified", "zh-Hans"},
    {Language::ChineseTraditional, "ChineseTraditional", "zh-Hant"},
    {Language::English, "English", "en"},
    {Language::Japanese, "Japanese", "ja"},
    {Language::Korean, "Korean", "ko"},
    {Language::Other, "Other", "en"},
};

constexpr std::string_view kOtherNames[] = {
    "Arabic",   "Czech",   "Danish",    "Dutch",      "Finnish", "French",    "German",    "Greek",
    "Hebrew",   "Hindi",   "Hungarian", "Indonesian", "Italian", "Norwegian", "Polish",    "Portuguese",
    "Romanian", "Russian", "Spanish",   "Swedish",    "Thai",    "Turkish",   "Ukrainian", "Vietnamese",
};

// The search leaves out the last entry, so a miss returns the position of that entry and can be
// dereferenced.
const Names& NamesOf(Language language) {
    // The last entry stands for whatever the others are not.
    return *std::ranges::find(std::begin(kNames), std::end(kNames) - 1, language, &Names::language);
}

}  // namespace

std::string_view LanguageName(Language language) {
    return NamesOf(language).name;
}

std::string_view LanguageTag(Language language) {
    return NamesOf(language).tag;
}

// The match is exact: "Korean" gives Korean, "French" gives Other, and "french" gives none.
std::optional<Language> ParseLanguage(std::string_view name) {
    if (const auto own = std::ranges::find(kNames, name, &Names::name); own != std::end(kNames)) return own->language;
    if (std::ranges::find(kOtherNames, name) != std::end(kOtherNames)) return Language::Other;
    return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
    // Without an underscore the whole locale is the code: "ja" and "ja_JP" both give "ja".
    const std::string_view code = locale.substr(0, locale.find('_'));
    if (code == "zh") {
        const bool traditional = locale.ends_with("_TW") || locale.ends_with("_HK") || locale.ends_with("_MO");
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    const auto found = std::ranges::find(kNames, code, &Names::tag);
    return found == std::end(kNames) ? Language::Other : found->language;
}

}  // namespace reelpath
