/*
 * Looks a word up by id in the table of the language that is set at the moment of the call, so a
 * text already fetched does not follow a later change of language.
 */
#include "core/text/LocalizationExtension.h"

#include "core/AssetUtility.h"
#include "core/DataTableExtension.h"
#include "framework/LocalizationComponent.h"

namespace reelpath::LocalizationExtension {
namespace {

const DRWord* FindWord(int id) {
    switch (GameManager::Localization().GetLanguage()) {
        case Language::ChineseTraditional: return FindRow<DRWord_tc>(id);
        case Language::English: return FindRow<DRWord_en>(id);
        case Language::Japanese: return FindRow<DRWord_jpn>(id);
        case Language::Korean: return FindRow<DRWord_krn>(id);
        // Any language without a case above reads the DRWord_cn table.
        default: return FindRow<DRWord_cn>(id);
    }
}

}  // namespace

std::string LoadLanguage(int languageId) {
    const DRWord* word = FindWord(languageId);
    // A null row becomes an empty text, so a caller cannot tell a missing word from an empty one.
    return word ? word->text : "";
}

void LoadDictionary(const std::string& dictionaryName) {
    GameManager::Localization().LoadDictionary(dictionaryName, AssetUtility::GetDictionaryAsset(dictionaryName));
}

}  // namespace reelpath::LocalizationExtension
