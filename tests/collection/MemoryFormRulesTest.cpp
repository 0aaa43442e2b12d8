/*
 * Checks, without opening a screen, how user data becomes a starting page and character, and which
 * clip and leaves a page turn uses.
 */
#include <gtest/gtest.h>

#include "collection/MemoryFormRules.h"

namespace reelpath {
namespace {

TEST(MemoryFormRules, AnOpeningReadsWhatItCanOfPageAndCharacter) {
    struct Case {
        const char* what;
        UserData data;
        int page;
        // Empty means that no character could be read, which a plain 0 could not tell from an id.
        std::optional<int> characterId;
        // Only whether a problem is reported is compared, not its wording.
        bool problem;
    };
    const auto pair = [](UserData page, UserData id) { return UserDataArray{std::move(page), std::move(id)}; };
    // Page and character are read separately: text for the page falls back to page 1 with a
    // problem but still yields character 3, while the number 5 gives page 0 and no problem.
    for (const auto& [what, data, page, characterId, problem] : std::vector<Case>{
             {"nothing", {}, 1, {}, false},
             {"an empty array", UserDataArray{}, 1, {}, false},
             {"page 0", pair(0, 4), 1, 4, false},
             {"page 1", pair(1, 4), 1, 4, false},
             {"page 2", pair(2, 5), 2, 5, false},
             {"page 3", pair(3, 6), 3, 6, false},
             {"page 5", pair(5, 7), 0, 7, false},
             // The test is unsigned, so a negative page is an unknown one.
             {"page -1", pair(-1, 8), 0, 8, false},
             {"a third element", UserDataArray{2, 9, 1}, 2, 9, false},
             {"no character", UserDataArray{2}, 2, {}, true},
             {"a page that is text", pair(std::string("2"), 3), 1, 3, true},
             {"a character that is text", pair(3, std::string("3")), 3, {}, true},
             {"a boxed number", UserData(2), 1, {}, true},
         }) {
        SCOPED_TRACE(what);
        const MemoryOpening opening = ReadMemoryOpening(data);
        EXPECT_EQ(opening.page, page);
        EXPECT_EQ(opening.characterId, characterId);
        EXPECT_EQ(!opening.problem.empty(), problem) << opening.problem;
    }
}

// The clip name keeps the direction, but the leaves do not: 1 to 3 and 3 to 1 both turn leaves 1
// and 2, lowest first.
TEST(MemoryFormRules, ATurnUsesTheClipOfItsPairAndTurnsTheLeavesAboveTheHigherPage) {
    EXPECT_EQ(PageTurnClip(1, 3), "page_1_3");
    EXPECT_EQ(PageTurnClip(3, 2), "page_3_2");
    EXPECT_EQ(TurningLeaves(1, 2), std::vector<int>{1});
    EXPECT_EQ(TurningLeaves(2, 1), std::vector<int>{1});
    EXPECT_EQ(TurningLeaves(2, 3), std::vector<int>{2});
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(TurningLeaves(1, 3), (std::vector<int>{1, 2}));
    EXPECT_EQ(TurningLeaves(3, 1), (std::vector<int>{1, 2}));
    EXPECT_TRUE(TurningLeaves(2, 2).empty());
}

}  // namespace
}  // namespace reelpath
