/*
 * Runs tables of flags, numbers and strings through the storyline rules and compares the results
 * field by field. Rows written as letters go through Flags first, so "PL" becomes a NodeFlags with
 * passed and onLine set, which the node rules turn into a look. The tests share just the two
 * colours and Flags, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "story/StorylineRules.h"

namespace reelpath {
namespace {

// Names are compared with EXPECT_EQ on whole colours, without tolerance, so a rule has to yield
// exactly these bytes, or this ink at alpha 0.7 for a revealed node.
constexpr Color kInk = Color::FromBytes(82, 12, 11);
constexpr Color kPink = Color::FromBytes(255, 59, 121);

// P passed, U unlocked, I in progress, L on the line, R revealed.
NodeFlags Flags(std::string_view letters) {
    // The order of the letters doesn't matter, and a letter outside the five is ignored. An empty
    // string gives a node with no flag set, the last row in several tables.
    const auto has = [letters](char letter) { return letters.find(letter) != letters.npos; };
    return {.passed = has('P'), .unlocked = has('U'), .inProgress = has('I'), .onLine = has('L'), .revealed = has('R')};
}

TEST(StorylineRules, BigNodes) {
    struct Case {
        const char* flags;
        bool selected;
        std::optional<Color> name;
        bool mask, current, select, lock;
    };
    // Selection shows only where the node is on the line or in progress: "PL" and "UI" expect the
    // select mark, while "P" is selected too and expects none. "R" fades the ink to 0.7 and locks,
    // but "RU" has full ink and no lock, so unlocking outweighs revealing. With no flags there is
    // a mask and no name colour at all.
    const Case cases[] = {
        {"PL", true, kInk, false, false, true, false},  {"PL", false, kInk, false, false, false, false},
        {"P", true, kInk, true, false, false, false},   {"UI", true, kPink, false, true, true, false},
        {"I", false, kPink, false, true, false, false}, {"R", false, kInk.WithAlpha(0.7f), true, false, false, true},
        {"RU", false, kInk, true, false, false, false}, {"", false, std::nullopt, true, false, false, false},
    };
    for (const Case& each : cases) {
        const BigNodeLook look = BigNodeLookOf(Flags(each.flags), each.selected);
        // Failures inside a loop report the same source line for each row, so the trace adds the
        // letters to tell which row broke.
        SCOPED_TRACE(each.flags);
        EXPECT_EQ(look.nameColor, each.name);
        EXPECT_EQ(look.mask, each.mask);
        EXPECT_EQ(look.current, each.current);
        EXPECT_EQ(look.select, each.select);
        EXPECT_EQ(look.lock, each.lock);
        // The table has no column of its own for the locked card, because it has to appear exactly
        // when the lock does.
        EXPECT_EQ(look.lockedCard, each.lock);
    }
}

TEST(StorylineRules, SmallNodes) {
    struct Case {
        const char* flags;
        bool unfinished, finished, finishedClickable, inProgress, lock;
    };
    // Finished follows the line and not the passed flag: "UL" is finished without being passed,
    // while "P" off the line counts as unfinished. Being clickable as finished follows P instead,
    // so "P" expects unfinished and finishedClickable together. "UIL" shows finished and in
    // progress at once.
    const Case cases[] = {
        {"PL", false, true, true, false, false},
        {"UL", false, true, false, false, false},
        {"UIL", false, true, false, true, false},
        {"UI", true, false, false, true, false},
        {"P", true, false, true, false, false},
        // A locked preview shows its lock in place of the open circle.
        {"R", false, false, false, false, true},
        {"", true, false, false, false, false},
    };
    for (const Case& each : cases) {
        const SmallNodeLook look = SmallNodeLookOf(Flags(each.flags));
        SCOPED_TRACE(each.flags);
        EXPECT_EQ(look.unfinished, each.unfinished);
        EXPECT_EQ(look.finished, each.finished);
        EXPECT_EQ(look.finishedClickable, each.finishedClickable);
        EXPECT_EQ(look.inProgress, each.inProgress);
        EXPECT_EQ(look.lock, each.lock);
    }
}

TEST(StorylineRules, EndingNodesTakeTheFirstRuleThatMatches) {
    struct Case {
        const char* flags;
        bool clickable;
        EndIcon icon;
        std::optional<bool> gray, lock;
    };
    // The rows pin the order of the rules. "UI" and "I" differ only in U, yet the first is Done
    // and clickable and the second is Ending and not clickable. "P" without L keeps the Ending
    // icon but turns gray. "L" alone matches no rule, so gray and lock hold no value, which
    // differs from holding false.
    const Case cases[] = {
        {"UI", true, EndIcon::Done, false, false},
        {"UL", true, EndIcon::Undone, false, false},
        {"PL", true, EndIcon::Ending, false, false},
        {"I", false, EndIcon::Ending, false, false},
        {"P", true, EndIcon::Ending, true, false},
        {"R", false, EndIcon::Undone, false, true},
        {"L", false, EndIcon::Unchanged, std::nullopt, std::nullopt},
    };
    for (const Case& each : cases) {
        const EndNodeLook look = EndingNodeLookOf(Flags(each.flags));
        SCOPED_TRACE(each.flags);
        EXPECT_EQ(look.clickable, each.clickable);
        EXPECT_EQ(look.icon, each.icon);
        EXPECT_EQ(look.gray, each.gray);
        EXPECT_EQ(look.lock, each.lock);
    }
    EXPECT_EQ(EndingIconSprite(1), "Storyline/icon_fate_end");
    EXPECT_EQ(EndingIconSprite(2), "Storyline/icon_perfect");
    EXPECT_EQ(EndingIconSprite(3), "Storyline/icon_hide");
    // A type beyond the three known ones gives an empty sprite name instead of failing.
    EXPECT_EQ(EndingIconSprite(4), "");
}

TEST(StorylineRules, EndAndAchievementNodes) {
    // For an end node the line decides the icon and passing decides the click: "PL" is Done, while
    // "P" alone falls to Undone and stays clickable.
    EXPECT_EQ(EndNodeLookOf(Flags("PL")).icon, EndIcon::Done);
    EXPECT_EQ(EndNodeLookOf(Flags("P")).icon, EndIcon::Undone);
    EXPECT_TRUE(EndNodeLookOf(Flags("P")).clickable);
    EXPECT_EQ(EndNodeLookOf(Flags("R")).lock, true);
    EXPECT_FALSE(EndNodeLookOf(Flags("R")).clickable);
    EXPECT_TRUE(AchievementLit(Flags("L")));
    EXPECT_TRUE(AchievementLit(Flags("I")));
    // Passed and unlocked together are not enough to light an achievement; it takes L or I, as the
    // two checks above show.
    EXPECT_FALSE(AchievementLit(Flags("PU")));
}

TEST(StorylineRules, Lines) {
    // a passed, in progress, on the line, last; b in progress, on the line; adjacent.
    struct Case {
        const char* what;
        LineFlags flags;
        LineLook look;
    };
    // The first two rows differ only in adjacent: without it, two passed stories on the line lose
    // the route and get the plain line instead. The row from the line's end into play expects all
    // three parts at once, and a line starting in the story in play expects none, even when it
    // leads to a story on the line.
    const Case cases[] = {
        {"along the line", {.aPassed = true, .aOnLine = true, .bOnLine = true, .adjacent = true}, {true, true, false}},
        {"across the line", {.aPassed = true, .aOnLine = true, .bOnLine = true}, {true, false, true}},
        {"off the line", {.aPassed = true, .aOnLine = true}, {true, false, true}},
        {"from the line's end into play",
         {.aPassed = true, .aOnLine = true, .aLast = true, .bInProgress = true},
         {true, true, true}},
        {"from the story in play", {.aInProgress = true, .bOnLine = true}, {false, false, false}},
        {"into the line from elsewhere", {.aPassed = true, .bOnLine = true}, {true, false, true}},
        {"both in play", {.aInProgress = true, .bInProgress = true}, {false, false, false}},
        {"far from everything", {}, {false, false, true}},
    };
    for (const Case& each : cases) {
        const LineLook look = LineLookOf(each.flags);
        EXPECT_EQ(look.shown, each.look.shown) << each.what;
        EXPECT_EQ(look.route, each.look.route) << each.what;
        EXPECT_EQ(look.plain, each.look.plain) << each.what;
    }
}

TEST(StorylineRules, RewardMarks) {
    // Claimed gears count from 0 while marks count from 1, so this set holds the gear of mark 1.
    const std::set<int> claimedFirst = {0};
    struct Case {
        int mark;
        bool record;
        int rate;
        RewardMarkLook look;
    };
    // Mark 1 is finished because gear 0 is claimed, but the last row shows that without a record
    // the claim is ignored. At rate 50 mark 2 can be collected and mark 3 can't. Mark 4 turns from
    // undone to reward between 99 and 100. Mark 0 shows nothing, even at 100.
    const Case cases[] = {
        {0, true, 100, {}},
        {1, true, 50, {.finished = true}},
        {2, true, 50, {.reward = true}},
        {3, true, 50, {.undone = true}},
        {4, true, 99, {.undone = true}},
        {4, true, 100, {.reward = true}},
        {1, false, 0, {.undone = true}},
    };
    for (const Case& each : cases) {
        const RewardMarkLook look = RewardMarkLookOf(each.mark, each.record, each.rate, claimedFirst);
        SCOPED_TRACE(each.mark);
        EXPECT_EQ(look.finished, each.look.finished);
        EXPECT_EQ(look.undone, each.look.undone);
        EXPECT_EQ(look.reward, each.look.reward);
    }
    EXPECT_EQ(RewardMarkGear(1), 0);
    EXPECT_EQ(RewardMarkGear(4), 3);
    // Marks past the fourth stay on the last gear: 6 gives 3, not 5.
    EXPECT_EQ(RewardMarkGear(6), 3);
}

TEST(StorylineRules, FavorMarks) {
    // The first part picks the direction, 1 for Rise and 2 for Fall, and the second has to equal
    // the number passed in. All three parts are needed: "1:3" gives None although its first two
    // would match.
    EXPECT_EQ(FavorMarkOf("1:3:10", 3), FavorMark::Rise);
    EXPECT_EQ(FavorMarkOf("2:3:10", 3), FavorMark::Fall);
    EXPECT_EQ(FavorMarkOf("1:3:10", 4), FavorMark::None);
    EXPECT_EQ(FavorMarkOf("3:3:10", 3), FavorMark::None);
    EXPECT_EQ(FavorMarkOf("1:3", 3), FavorMark::None);
    EXPECT_EQ(FavorMarkOf("", 0), FavorMark::None);
    // The second part matches the 0 passed in, so it is the unreadable first part that has to lead
    // to None.
    EXPECT_EQ(FavorMarkOf("x:0:1", 0), FavorMark::None);
}

TEST(StorylineRules, ContentSizeAndPlaces) {
    // With no rightmost node the first argument comes back unchanged; a node far to the right
    // widens the content to hold it.
    EXPECT_EQ(ContentWidth(1920, 4872, std::nullopt), 1920);
    EXPECT_EQ(ContentWidth(1920, 4872, RightmostNode{9000, 300}), 11748);

    // The first pair is the range of x and the second the range of y, each from low to high.
    const StorylineArea::Limits limits = {Vec2(-14950, 0), Vec2(-440, 360)};
    // With neither top nor bottom set, y is ignored and the result is 0.
    EXPECT_EQ(LocateY({.y = 100}, limits), 0.f);
    EXPECT_EQ(LocateY({.top = true, .y = 600, .height = 80, .viewHeight = 1000}, limits), -240.f);
    // A node further out than in the row before stops at -440, the low end of the y range; the
    // bottom case below stops at 360 in the same way.
    EXPECT_EQ(LocateY({.top = true, .y = 900, .height = 80, .viewHeight = 1000}, limits), -440.f);
    EXPECT_EQ(LocateY({.bottom = true, .y = -430, .height = 200, .viewHeight = 1080}, limits), 240.f);
    EXPECT_EQ(LocateY({.bottom = true, .y = -900, .height = 200, .viewHeight = 1080}, limits), 360.f);
    // Without limits there is no place to return, even though top is set.
    EXPECT_EQ(LocateY({.top = true, .y = 600}, std::nullopt), std::nullopt);

    const StorylineArea::Limits first = {Vec2(-11700, 0), Vec2(-190, 100)};
    EXPECT_EQ(KeepWithinLimits({-20000, 500}, first, 2436), Vec2(-11700, 100));
    // The low end of x depends on the width passed in. At 2436 it is -11700 as given; 1920 is 516
    // less, so the end moves 516 further, to -12216. The y range stays the same: -500 stops at
    // -190.
    EXPECT_EQ(KeepWithinLimits({-20000, -500}, first, 1920), Vec2(-12216, -190));
    // A positive x is pulled back to 0, the high end of the x range.
    EXPECT_EQ(KeepWithinLimits({300, 0}, first, 1920), Vec2(0, 0));
    EXPECT_EQ(KeepWithinLimits({-5000, 50}, first, 1920), Vec2(-5000, 50));
}

}  // namespace
}  // namespace reelpath
