// Texts by word id, in the current language.
#pragma once

#include <string>

#include "core/text/FormatText.h"
#include "core/text/Word.h"

namespace reelpath::LocalizationExtension {

// Empty when that language's table has no such word, or has not been loaded.
std::string LoadLanguage(int languageId);

template <class... Args>
std::string FormatWord(int languageId, const Args&... arguments) {
    return FormatText(LoadLanguage(languageId), arguments...);
}

void LoadDictionary(const std::string& dictionaryName);

}  // namespace reelpath::LocalizationExtension
