/*
 * Checks the pop-ups' plain rules without starting a game: the portrait groups of a level-up, the
 * countdown's whole seconds, and the panel that a list of numbers picks. Two of the tests loop
 * over tables whose rows stand alone. The countdown test is one sequence, so each step starts from
 * the time that the step before it left.
 */
#include <gtest/gtest.h>

#include "collection/PopupRules.h"

namespace reelpath {
namespace {

TEST(PopupRules, ALevelUpShowsThePortraitsOfTheGroupsThatItsLevelsUnlock) {
    struct Case {
        std::array<int, 5> unlocks;
        int newLevel;
        int oldGroup;
        int newGroup;
    };
    for (const auto& [unlocks, newLevel, oldGroup, newGroup] : std::vector<Case>{
             {{1, 2, 3, 4, 5}, 3, 2, 3},
             {{1, 2, 3, 4, 5}, 2, 1, 2},
             // The fifth group is where every search ends, found or not.
             {{1, 2, 3, 4, 5}, 5, 4, 5},
             {{1, 2, 3, 4, 5}, 9, 5, 5},
             {{0, 0, 0, 0, 0}, 0, 5, 1},
             // The first match wins when two groups share a level.
             {{2, 2, 4, 4, 5}, 4, 5, 3},
             {{2, 2, 4, 4, 5}, 3, 1, 5},
         }) {
        SCOPED_TRACE(newLevel);
        const Numbered<int, 5> portraitUnlock{unlocks};
        // The old group is the one found for the level below. With unlocks {2, 2, 4, 4, 5} and
        // level 3 it looks up 2, which gives group 1, while 3 itself matches nothing and ends at
        // 5.
        EXPECT_EQ(OldPortraitGroup(portraitUnlock, newLevel), oldGroup);
        EXPECT_EQ(NewPortraitGroup(portraitUnlock, newLevel), newGroup);
    }
}

TEST(PopupRules, TheCountdownLosesOneSecondPerSecondAndStopsAtZero) {
    Countdown countdown;
    countdown.Restart(5);
    EXPECT_EQ(countdown.Text(), "5s");
    for (int frame = 0; frame < 59; ++frame) EXPECT_FALSE(countdown.Tick(1 / 60.f));
    // The 59 frames add up to about 0.983 s. A frame and a half passes the full second clearly, so
    // float rounding can't leave the sum just short of it.
    EXPECT_TRUE(countdown.Tick(1.5f / 60));
    EXPECT_EQ(countdown.Text(), "4s");
    // A long frame may take several seconds at once, and never below zero.
    EXPECT_TRUE(countdown.Tick(2.5f));
    // About 3.51 s have passed since the restart, so three whole seconds are gone from the five.
    EXPECT_EQ(countdown.Text(), "2s");
    EXPECT_TRUE(countdown.Tick(10));
    EXPECT_EQ(countdown.Text(), "0s");
    EXPECT_TRUE(countdown.IsOver());
    EXPECT_FALSE(countdown.Tick(1));

    countdown.Restart(5);
    EXPECT_FALSE(countdown.IsOver());
    // A fraction carried over from before the restart could complete a second here.
    EXPECT_FALSE(countdown.Tick(0.9f));
}

TEST(PopupRules, TheLockTipsShowAPanelOnlyForOneOrTwoNumbers) {
    struct Case {
        std::vector<int> unlock;
        UnlockTipsPanel panel;
    };
    for (const auto& [unlock, panel] : std::vector<Case>{{{}, UnlockTipsPanel::None},
                                                         {{7}, UnlockTipsPanel::Achievement},
                                                         {{1, 3}, UnlockTipsPanel::Favor},
                                                         {{2, 1, 3}, UnlockTipsPanel::None}}) {
        // The rows have different lengths, so the size names the one that failed.
        EXPECT_EQ(PanelOf(unlock), panel) << unlock.size();
    }
}

}  // namespace
}  // namespace reelpath
