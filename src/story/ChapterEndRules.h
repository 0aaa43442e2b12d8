// The end-of-chapter screen's rules, over plain values: each chapter's day numbers and slot shapes, the order of the
// characters by how their favor changed, which way a slot's favor animation goes, and how full its bar is.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/Messages.h"
#include "core/content/CollectionRows.h"

namespace reelpath {

using Favors = google::protobuf::RepeatedPtrField<v1::CharacterFavor>;

constexpr int kChapterEndDays = 9;
constexpr int kChapterEndSlots = 5;

// The nine days of the chapter's row, left to right; none for a chapter outside 1 to 6.
std::optional<std::array<int, kChapterEndDays>> ChapterDayNumbers(int chapterId);

// Per slot 1 to 5, whether it holds a wide portrait (true) or an upright one; none outside 1 to 6.
std::optional<std::array<bool, kChapterEndSlots>> ChapterSlotShapes(int chapterId);

// The character's entry in the list, or `otherwise`.
int FavorOf(const Favors& favors, int characterId, int otherwise);

// Largest change first; equal changes keep the order given.
std::vector<const DRCharacter*> SortByChange(std::vector<const DRCharacter*> characters, const Favors& changedFavor);

// The name of the character's portrait for that favor level on this screen; empty without a row.
std::string ChapterEndPortrait(int characterId, int level, bool wide);

enum class FavorPath {
    Unchanged,    // A: shown at once
    RiseInLevel,  // B
    RiseLevels,   // C: one step per level gained
    FallInLevel,  // D
    FallLevels,   // E: one step per level lost
};

FavorPath ChooseFavorPath(int initValue, int initLv, int finalValue, int finalLv);

// The favor that each level begins at, from the level table.
class FavorScale {
public:
    // `numbers` by level, from the lowest id up. The levels need not start at 1.
    explicit FavorScale(std::map<int, int> numbers) : numbers_(std::move(numbers)) {}
    static FavorScale FromTable();

    // A level above the highest reads as the highest; one below the lowest, or any level of an empty table, as 0.
    int Threshold(int level) const;
    bool IsTop(int level) const { return numbers_.empty() || level >= numbers_.rbegin()->first; }

    // Both from 0 to 1. The absolute ratio is the value over the next level's threshold; the level ratio is the part
    // of the level's own span that the value has covered, and a full bar at the top level. A threshold that leaves
    // nothing to divide by reads as a full bar.
    float AbsoluteRatio(int value, int level) const;
    float LevelRatio(int value, int level) const;

private:
    std::map<int, int> numbers_;
};

}  // namespace reelpath
