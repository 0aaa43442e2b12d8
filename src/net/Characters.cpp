/*
 * Sorts the character rows for display and derives the text of a favor bar from the thresholds of
 * the favor levels.
 */
#include "net/Characters.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/DataTableExtension.h"

namespace reelpath {

std::vector<const DRCharacter*> CharactersInDisplayOrder() {
    std::vector<const DRCharacter*> characters;
    for (const DRCharacter& character : Table<DRCharacter>().GetAllDataRows()) characters.push_back(&character);
    // A strict weak order: the sorted ones by `sort` and then id, then the unsorted ones by id.
    std::ranges::sort(characters, {}, [](const DRCharacter* character) {
        const bool sorted = character->sort > 0;
        // False sorts before true, so a row with `sort` 2 and id 5 becomes (false, 2, 5) and
        // precedes (true, 0, 1), an unsorted row with id 1.
        return std::tuple(!sorted, sorted ? character->sort : 0, character->Id);
    });
    return characters;
}

std::string FavorProgressText(const PlayerDataModel& model, int characterId) {
    const int favor = model.GetCharacterFavor(characterId);
    const int level = model.GetCharacterFavorLv(characterId);
    // A level without a row counts as starting at 0.
    const auto threshold = [](int of) {
        const DRFavorability* row = PlayerDataModel::GetFavorCfg(of);
        return row ? row->number : 0;
    };
    if (favor < PlayerDataModel::GetMaxLvFavor()) {
        // With thresholds of 100 and 250 for this level and the next, a favor of 130 gives
        // "30/150".
        return fmt::format("{}/{}", favor - threshold(level), threshold(level + 1) - threshold(level));
    }
    const int span = threshold(level) - threshold(level - 1);
    return fmt::format("{}/{}", span, span);
}

}  // namespace reelpath
