/*
 * Checks the small conversions that turn table values and times into what the play screen shows:
 * seconds, frame rates, positions, clue counts, labels. Each test is a table that mixes ordinary
 * input with values out of range, malformed or not a number, for which a usable result is still
 * expected.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "play/TaskRules.h"

namespace reelpath {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(TaskRules, APromptShowsInTheWholeSecondOfItsTime) {
    // The fraction is dropped, and 1e300 is capped at 1000000 because converting it to int
    // directly would be undefined.
    const std::pair<double, std::optional<int>> cases[] = {
        {12.7, 12}, {12.0, 12}, {0.4, 0}, {kNan, std::nullopt}, {kInfinity, std::nullopt}, {1e300, 1000000}};
    for (const auto& [time, second] : cases) EXPECT_EQ(PromptSecond(time), second) << time;
}

TEST(TaskRules, ACountdownLastsItsReactionAndAlwaysEnds) {
    struct Case {
        int frames;
        double reaction;
        float fps;
    };
    // 50 frames in 3 s make 16.7, cut to 16, and 25 in 100 s make 0.25, raised to 1 so that the
    // countdown moves. A reaction that is zero, negative, infinite or not a number gives 25.
    const Case cases[] = {{50, 2, 25},  {50, 3, 16},    {25, 0, 25},         {25, -1, 25},
                          {25, 100, 1}, {25, kNan, 25}, {25, kInfinity, 25}, {0, 2, 1}};
    for (const auto& [frames, reaction, fps] : cases) {
        EXPECT_EQ(CountdownFrameRate(frames, reaction), fps) << frames << " frames in " << reaction;
    }
}

TEST(TaskRules, AnItemStaysOnScreenWhateverItsPosition) {
    const float nan = std::nanf("");
    const std::pair<std::vector<float>, Vec2> cases[] = {
        {{-220, 140}, {-220, 140}},   {{}, {0, 0}},         {{300}, {300, 0}},
        {{5000, -5000}, {880, -460}}, {{nan, 20}, {0, 20}}, {{1, 2, 3}, {1, 2}},
    };
    // The limit is half the screen less the margin: 960 - 80 = 880 across and 540 - 80 = 460 down.
    // A missing or NaN coordinate becomes 0 without touching the other.
    for (const auto& [position, placed] : cases) {
        EXPECT_EQ(ItemPosition(position, {1920, 1080}, 80), placed) << position.size();
    }
}

TEST(TaskRules, AClueHuntAsksForWhatItCanGive) {
    const std::pair<std::string, int> cases[] = {{"1", 1}, {"2", 4}, {"3:2", 2}, {"3:10", 4}, {"3", 4},
                                                 {"0", 4}, {"", 4},  {"x:y", 4}, {"3:-2", 4}};
    // The cap is the 4 passed in, not the five ids of the row: "3:10" asks for 10 and gets 4.
    for (const auto& [reach, target] : cases) {
        DRDrama drama;
        drama.reach = reach;
        drama.SpecialId = {1, 2, 3, 4, 5};
        EXPECT_EQ(ClueTarget(drama, 4), target) << reach;
    }
}

TEST(TaskRules, TheLoadingBarShowsWholePercentsAndCyclingDots) {
    const std::pair<float, const char*> percents[] = {{0, "0%"},   {0.424f, "42%"}, {0.999f, "100%"},     {1, "100%"},
                                                      {2, "100%"}, {-1, "0%"},      {std::nanf(""), "0%"}};
    for (const auto& [value, text] : percents) EXPECT_EQ(LoadingPercent(value), text) << value;
    // No dots appear only at step 0; after that the cycle is one to three, so step 4 shows one dot
    // again.
    const char* dots[] = {"", ".", "..", "...", ".", "..", "...", "."};
    for (int steps = 0; steps < 8; ++steps) EXPECT_EQ(LoadingDots(steps), dots[steps]) << steps;
}

TEST(TaskRules, OneClueHasItsLabelPlacedByLanguage) {
    using enum Language;
    EXPECT_EQ(ClueLabelX(22, English), 300.f);
    EXPECT_EQ(ClueLabelX(22, Japanese), 452.f);
    EXPECT_EQ(ClueLabelX(22, Korean), 2.7f);
    EXPECT_EQ(ClueLabelX(22, Other), std::nullopt);
    EXPECT_EQ(ClueLabelX(23, English), std::nullopt);
}

}  // namespace
}  // namespace reelpath
