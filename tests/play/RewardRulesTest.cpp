/*
 * Checks the arithmetic and wording of the reward displays by plain function calls, with no game
 * running. Mostly it walks tables of inputs and expected results and prints the input when a row
 * fails. The counter's helpers are chained: the earlier value is worked out first and then feeds
 * both fractions.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "play/RewardRules.h"

namespace reelpath {
namespace {

TEST(RewardRules, ACounterShowsTheValueBeforeTheChangeAndWhereItEnds) {
    struct Case {
        int stored, change;
        bool rise;
        int target;
        int before;
        float start, end;
    };
    // The stored value already includes the change: 40 after a rise of 10 was 30, so the counter
    // runs from 0.3 to 0.4 of 100. A rise of 10 to 5 starts at 0, not -5, and ends at 0.1. Only
    // the end is capped at 1, and a target of 0 or less gives 0.
    const Case cases[] = {
        {40, 10, true, 100, 30, 0.3f, 0.4f},   {5, 10, false, 100, 15, 0.15f, 0.05f}, {0, 10, false, 100, 10, 0.1f, 0},
        {95, 10, true, 100, 85, 0.85f, 0.95f}, {120, 10, true, 100, 110, 1.1f, 1},    {5, 10, true, 100, 0, 0, 0.1f},
        {40, 10, true, 0, 30, 0, 0},           {40, 10, false, -5, 50, 0, 0},
    };
    for (const Case& c : cases) {
        const int before = ComValueBefore(c.stored, c.change, c.rise);
        EXPECT_EQ(before, c.before) << c.stored;
        EXPECT_FLOAT_EQ(ComFraction(before, c.target), c.start) << c.stored;
        EXPECT_FLOAT_EQ(ComEndFraction(before, c.change, c.target, c.rise), c.end) << c.stored;
    }
}

TEST(RewardRules, TheTextsNeverReadNan) {
    const std::pair<float, std::string> percents[] = {{0.3f, "30"}, {0.404f, "40"},       {0, "0"},
                                                      {1, "100"},   {std::nanf(""), "0"}, {INFINITY, "0"}};
    for (const auto& [fraction, text] : percents) EXPECT_EQ(ComPercent(fraction), text) << fraction;

    EXPECT_EQ(FavorText("Mina", 3, true), "Mina +3");
    EXPECT_EQ(FavorText("Mina", 5, false), "Mina -5");
    // The flag gives the sign, so a loss passed as -5 does not read --5.
    EXPECT_EQ(FavorText("Mina", -5, false), "Mina -5");

    EXPECT_EQ(CSTargetText("Leaks ", 2, 5), "Leaks 2/5");
    const std::tuple<int, int, float> fills[] = {{2, 5, 0.4f}, {3, 5, 0.6f}, {7, 5, 1}, {2, 0, 0}, {-1, 5, 0}};
    for (const auto& [count, target, fill] : fills) EXPECT_FLOAT_EQ(CSFill(count, target), fill) << count;
}

TEST(RewardRules, ATaskTextBreaksAtEveryReturnAndLineFeed) {
    using Lines = std::vector<std::string>;
    // A carriage return and line feed count as two breaks, which leaves an empty line between
    // them.
    const std::pair<std::string, Lines> cases[] = {
        {"Find the key", {"Find the key"}},
        {"Find\r\nthe key", {"Find", "", "the key"}},
        {"Find\nthe\rkey", {"Find", "the", "key"}},
        {"Find\n", {"Find", ""}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(TaskLines(text), lines) << text;
}

TEST(RewardRules, ACSTipShowsThroughItsSpanBothEndsIncluded) {
    // The span runs from 10 to 10 + 2.5 = 12.5.
    const std::pair<double, bool> cases[] = {{9.99, false}, {10, true}, {11, true}, {12.5, true}, {12.51, false}};
    for (const auto& [t, shown] : cases) EXPECT_EQ(IsCSTipShown(10, 2.5, t), shown) << t;
    EXPECT_EQ(CSTargetTitle(Language::Japanese), "target_Jp");
    EXPECT_EQ(CSTargetTitle(Language::ChineseSimplified), "target");
    EXPECT_EQ(CSTargetTitle(Language::Other), "");
}

}  // namespace
}  // namespace reelpath
