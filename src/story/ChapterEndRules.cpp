/*
 * Answers the end-of-chapter screen's questions from two fixed tables, indexed by chapter number
 * minus one, and from the data tables for portraits and favor levels. FavorScale keeps its own
 * copy of the level thresholds, and both of its ratios go through Threshold and then Ratio. A
 * lookup that misses gives an empty optional, a default or an empty string, so callers decide what
 * to draw.
 */
#include "story/ChapterEndRules.h"

#include <algorithm>

#include "core/DataTableExtension.h"

namespace reelpath {
namespace {

constexpr int kChapters = 6;

// The day that the chapter starts on; its row counts down from there.
constexpr std::array<int, kChapters> kFirstDay = {30, 28, 20, 16, 9, 9};

constexpr bool W = true;
constexpr bool P = false;
// One row per chapter, one column per slot. Chapter 4 reads wide, three upright, wide.
constexpr std::array<std::array<bool, kChapterEndSlots>, kChapters> kShapes = {{
    {P, P, P, W, W},
    {P, P, P, W, W},
    {P, P, P, W, W},
    {W, P, P, P, W},
    {W, P, P, W, W},
    {W, P, P, W, W},
}};

bool IsKnownChapter(int chapterId) {
    return chapterId >= 1 && chapterId <= kChapters;
}

// The test on the whole comes before the division, so a zero span gives 1. A negative part, from a
// value below its level's start, is clamped to 0.
float Ratio(float part, float whole) {
    return whole <= 0 ? 1.f : std::clamp(part / whole, 0.f, 1.f);
}

}  // namespace

std::optional<std::array<int, kChapterEndDays>> ChapterDayNumbers(int chapterId) {
    if (!IsKnownChapter(chapterId)) return std::nullopt;
    std::array<int, kChapterEndDays> days{};
    // Chapter 1 runs from 30 down to 22, chapters 5 and 6 from 9 down to 1. A first day under 9
    // would bring the row to zero or below.
    for (int k = 0; k < kChapterEndDays; ++k) days[k] = kFirstDay[chapterId - 1] - k;
    return days;
}

std::optional<std::array<bool, kChapterEndSlots>> ChapterSlotShapes(int chapterId) {
    if (!IsKnownChapter(chapterId)) return std::nullopt;
    return kShapes[chapterId - 1];
}

int FavorOf(const Favors& favors, int characterId, int otherwise) {
    const auto found =
        std::ranges::find_if(favors, [&](const v1::CharacterFavor& favor) { return favor.id() == characterId; });
    return found == favors.end() ? otherwise : found->favor();
}

std::vector<const DRCharacter*> SortByChange(std::vector<const DRCharacter*> characters, const Favors& changedFavor) {
    // A character without an entry counts as a change of 0, and so stands ahead of those who lost
    // favor.
    std::ranges::stable_sort(characters, std::greater{},
                             [&](const DRCharacter* character) { return FavorOf(changedFavor, character->Id, 0); });
    return characters;
}

std::string ChapterEndPortrait(int characterId, int level, bool wide) {
    for (const DRChapterEnd& row : Table<DRChapterEnd>().GetAllDataRows()) {
        if (row.CharacterId == characterId && row.Level == level) return wide ? row.portraitW : row.portraitP;
    }
    return {};
}

FavorPath ChooseFavorPath(int initValue, int initLv, int finalValue, int finalLv) {
    // The values alone decide the direction; the levels only decide whether the bar moves in
    // steps.
    if (finalValue == initValue) return FavorPath::Unchanged;
    if (finalValue > initValue) return finalLv > initLv ? FavorPath::RiseLevels : FavorPath::RiseInLevel;
    return finalLv < initLv ? FavorPath::FallLevels : FavorPath::FallInLevel;
}

FavorScale FavorScale::FromTable() {
    std::map<int, int> numbers;
    for (const DRFavorability& row : Table<DRFavorability>().GetAllDataRows()) numbers[row.Id] = row.number;
    return FavorScale(std::move(numbers));
}

int FavorScale::Threshold(int level) const {
    if (numbers_.empty()) return 0;
    if (IsTop(level)) return numbers_.rbegin()->second;
    const auto found = numbers_.find(level);
    return found == numbers_.end() ? 0 : found->second;
}

float FavorScale::AbsoluteRatio(int value, int level) const {
    return Ratio(static_cast<float>(value), static_cast<float>(Threshold(level + 1)));
}

float FavorScale::LevelRatio(int value, int level) const {
    if (IsTop(level)) return 1;
    const int from = Threshold(level);
    // With thresholds of 100 and 300, a value of 150 has covered 50 of 200, which is 0.25.
    return Ratio(static_cast<float>(value - from), static_cast<float>(Threshold(level + 1) - from));
}

}  // namespace reelpath
