// What the tables mean, where the game and its local server must agree: the columns that are small texts of their own,
// a chapter's start and a favor's level.
#pragma once

#include <optional>

#include "core/content/Rows.h"

namespace reelpath {

// How many prompts or clues the drama asks for; 0 when it sets no target.
int ReachTarget(const DRDrama& drama);

// The drama's `reward`. A fall is a negative change.
struct DramaReward {
    enum class Kind { Favor, Counter };

    static std::optional<DramaReward> Of(const DRDrama& drama);

    Kind kind;
    // A character, or a combination.
    int target;
    int change;
};

// The drama's `unlock` for one option. With neither id, the text names no condition that could be met.
struct OptionLock {
    // None for an option that is always open.
    static std::optional<OptionLock> Of(const DRDrama& drama, int option);

    int achievementId = 0;
    int characterId = 0;
    int level = 0;
};

// The numbers between the separators; what is no number reads as 0.
std::vector<int> SplitNumbers(std::string_view text, char separator);

// 0 for a chapter without stories.
int StartStoryId(const DRChapter& chapter, const DataTable<DRStory>& stories);

// Null when the favor reaches no level.
const DRFavorability* FindFavorLevel(const DataTable<DRFavorability>& levels, int favor);

}  // namespace reelpath
