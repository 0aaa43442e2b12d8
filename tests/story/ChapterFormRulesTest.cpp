// The chapter list's rules, by table.
#include <optional>

#include <gmock/gmock.h>

#include "story/ChapterFormRules.h"
#include "support/Checks.h"

namespace reelpath {
namespace {

// Runs two pure rules of the chapter list through tables of cases: how far the scrolled content
// must outgrow its view, and which number a card's name carries.
TEST(ChapterFormRules, TheContentGrowsByWhatTheRowAndItsMarginLackInTheView) {
    struct Case {
        float rowWidth;
        float viewWidth;
        std::optional<float> grownBy;
    };
    for (const auto& [rowWidth, viewWidth, grownBy] : {
             // The margin is 148: 3000 + 148 - 2436 = 712. By the same sum 1772 fills 1920 exactly
             // and needs no growth.
             Case{3000, 2436, 712},
             Case{2400, 2700, std::nullopt},
             Case{1900, 1920, 128},           // a row that fits but for its margin
             Case{1772, 1920, std::nullopt},  // exactly fits
             Case{0, 1920, std::nullopt},
         }) {
        SCOPED_TRACE(testing::Message() << rowWidth << " in " << viewWidth);
        const auto offsets = ChapterContentOffsetsFor(rowWidth, viewWidth);
        ASSERT_EQ(offsets.has_value(), grownBy.has_value());
        if (!offsets) continue;
        // Only max.x depends on the widths; min is the same for each row that grows.
        EXPECT_EQ(offsets->min, Vec2(0, -878));
        EXPECT_EQ(offsets->max, Vec2(*grownBy, 0));
    }
}

TEST(ChapterFormRules, ACardsNumberFollowsItsFirstUnderscore) {
    struct Case {
        const char* name;
        int number;
    };
    // The digits end at the next underscore or the end of the name, and the whole piece must be a
    // number: 3_Text gives 3, but 3x gives 0.
    for (const auto& [name, number] : {Case{"Chapter_3", 3}, Case{"Chapter_3_Text", 3}, Case{"Chapter_12", 12},
                                       Case{"Chapter_0", 0}, Case{"Chapter_-2", -2}, Case{"Chapter_", 0},
                                       Case{"Chapter", 0}, Case{"Chapter_x", 0}, Case{"Chapter_3x", 0}}) {
        EXPECT_EQ(ChapterCardNumber(name), number) << name;
    }
}

}  // namespace
}  // namespace reelpath
