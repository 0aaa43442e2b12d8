// The end-of-chapter screen's rules, with no window.
#include <gmock/gmock.h>

#include "story/ChapterEndRules.h"

namespace reelpath {
namespace {

// Calls the end-of-chapter rules directly on small hand-made inputs: a chapter's day numbers and
// slot shapes, the order of characters by favor change, the path of the favor bar and how full it
// stands. The tests share no state, so their order does not matter. The chapter lookups give an
// empty result outside 1 to 6, so they are dereferenced only for chapters inside that range.
TEST(ChapterEndRules, OnlyChaptersOneToSixHaveDaysAndSlotShapes) {
    EXPECT_THAT(*ChapterDayNumbers(1), testing::ElementsAre(30, 29, 28, 27, 26, 25, 24, 23, 22));
    EXPECT_THAT(*ChapterDayNumbers(4), testing::ElementsAre(16, 15, 14, 13, 12, 11, 10, 9, 8));
    EXPECT_THAT(*ChapterDayNumbers(6), testing::ElementsAre(9, 8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(*ChapterSlotShapes(3), testing::ElementsAre(false, false, false, true, true));
    EXPECT_THAT(*ChapterSlotShapes(4), testing::ElementsAre(true, false, false, false, true));
    EXPECT_THAT(*ChapterSlotShapes(5), testing::ElementsAre(true, false, false, true, true));
    for (const int outside : {0, 7, -1}) {
        EXPECT_FALSE(ChapterDayNumbers(outside)) << outside;
        EXPECT_FALSE(ChapterSlotShapes(outside)) << outside;
    }
}

TEST(ChapterEndRules, TheLargestChangeComesFirstAndTiesKeepTheirOrder) {
    std::vector<DRCharacter> rows(5);
    for (int k = 0; k < 5; ++k) rows[k].Id = k + 1;
    std::vector<const DRCharacter*> characters;
    // The pointers lead into rows, which already has its full size; growing it after this would
    // leave them dangling.
    for (const DRCharacter& row : rows) characters.push_back(&row);
    Favors changes;
    // 4 is listed before 2 with the same +3, yet 2 must come out first: ties follow the
    // characters' order, not the list of changes.
    for (const auto& [id, favor] : {std::pair{4, 3}, {2, 3}, {5, -2}, {1, 0}}) {
        auto& change = *changes.Add();
        change.set_id(id);
        change.set_favor(favor);
    }
    std::vector<int> order;
    for (const DRCharacter* character : SortByChange(characters, changes)) order.push_back(character->Id);
    // 2 and 4 rose alike, and 1 (listed at 0) and 3 (not listed) stayed.
    EXPECT_THAT(order, testing::ElementsAre(2, 4, 1, 3, 5));
    // An id without an entry gives the caller's default, and -7 cannot be mistaken for a listed
    // change.
    EXPECT_EQ(FavorOf(changes, 3, -7), -7);
}

TEST(ChapterEndRules, TheChangeChoosesTheWayTheBarGoes) {
    const struct {
        int initValue, initLv, finalValue, finalLv;
        FavorPath path;
    } cases[] = {
        {12, 2, 12, 2, FavorPath::Unchanged},   {12, 2, 17, 2, FavorPath::RiseInLevel},
        {0, 1, 30, 3, FavorPath::RiseLevels},   {72, 5, 90, 5, FavorPath::RiseInLevel},
        {60, 4, 55, 4, FavorPath::FallInLevel}, {50, 4, 10, 2, FavorPath::FallLevels},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseFavorPath(c.initValue, c.initLv, c.finalValue, c.finalLv), c.path) << c.initValue;
    }
}

TEST(ChapterEndRules, BarsAreRatiosOfTheThresholdsAndFullAtTheTop) {
    const FavorScale scale({{1, 0}, {2, 10}, {3, 25}, {4, 45}, {5, 70}});
    const struct {
        int value, level;
        float absolute, withinLevel;
    } cases[] = {
        {0, 1, 0, 0},  {5, 1, 0.5f, 0.5f}, {17, 2, 0.68f, 7 / 15.f}, {30, 3, 30 / 45.f, 0.25f}, {70, 5, 1, 1},
        {90, 5, 1, 1}, {-4, 1, 0, 0},      {55, 4, 55 / 70.f, 0.4f},
    };
    // 17 at level 2 gives 17 / 25 = 0.68 against the next threshold and (17 - 10) / (25 - 10) =
    // 7/15 within the level. Level 5 has no next threshold, so it is full; -4 is held at 0.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(scale.AbsoluteRatio(c.value, c.level), c.absolute) << c.value << " at " << c.level;
        EXPECT_FLOAT_EQ(scale.LevelRatio(c.value, c.level), c.withinLevel) << c.value << " at " << c.level;
    }
    // A level past the table takes the last threshold.
    EXPECT_EQ(scale.Threshold(9), 70);
    EXPECT_EQ(scale.Threshold(0), 0);

    // A table that leaves nothing to divide by gives full bars, not a division by zero.
    for (const FavorScale& broken : {FavorScale({}), FavorScale({{1, 0}, {2, 0}})}) {
        EXPECT_FLOAT_EQ(broken.AbsoluteRatio(3, 1), 1);
        EXPECT_FLOAT_EQ(broken.LevelRatio(3, 1), 1);
    }
}

}  // namespace
}  // namespace reelpath
