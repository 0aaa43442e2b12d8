// The languages that the game speaks, and their names in the settings.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace reelpath {

enum class Language {
    // Any that the game does not speak.
    Other = 0,
    ChineseSimplified = 8,
    ChineseTraditional = 9,
    English = 14,
    Japanese = 27,
    Korean = 28,
};

inline constexpr std::array kLanguages = {Language::ChineseSimplified, Language::ChineseTraditional, Language::English,
                                          Language::Japanese, Language::Korean};

std::string_view LanguageName(Language language);

// None for a text that is no language's name.
std::optional<Language> ParseLanguage(std::string_view name);

// From a locale such as "ja" or "zh_TW".
Language LanguageOfLocale(std::string_view locale);

// As the font library wants it.
std::string_view LanguageTag(Language language);

}  // namespace reelpath
