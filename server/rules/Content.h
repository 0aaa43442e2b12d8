// The game's tables, as far as the rules read them.
#pragma once

#include <filesystem>

#include "core/content/RowRules.h"
#include "rules/Refusal.h"

namespace reelpath {

struct Content {
    // Throws an error that names the broken table.
    explicit Content(const std::filesystem::path& gameFolder);

    // 0 without such a chapter.
    int StartStoryOf(int chapterId) const;
    // 0 without such a drama.
    int StoryOfDrama(int dramaId) const;

    DataTable<DRChapter> chapters;
    DataTable<DRStory> stories;
    DataTable<DRDrama> dramas;
    DataTable<DRCombination> combinations;
    DataTable<DRMixedCombination> mixedCombinations;
    DataTable<DRMessage> messages;
    DataTable<DRCharacter> characters;
    DataTable<DRFavorability> levels;
    DataTable<DRAchievement> achievements;
    DataTable<DRTitbits> titbits;
};

// Refuses with that code when there is no such row.
template <class Row>
const Row& Require(const DataTable<Row>& table, int id, int code) {
    const Row* row = table.GetDataRow(id);
    if (!row) throw Refusal(code, fmt::format("there is no {} {}", Row::kClassName, id));
    return *row;
}

}  // namespace reelpath
