/*
 * Feeds hand-built states to the rules that decide when a chat opens, pauses the clip or closes,
 * and compares the steps that they return, with no window, player or server. A row takes its state
 * from At, raises flags on it through With, and spells the wanted step with Flags or Opens; Check
 * then runs the rows against one rule. Two more tests cover the second at which a chat falls due
 * in a short clip and the record of message ids.
 */
#include <gtest/gtest.h>

#include "play/HandOffRules.h"
#include "play/PlayRules.h"

namespace reelpath {
namespace {

// A chat over a running clip, at 4 s of a clip whose chat is due at second 6.
HandOffState At(int second, int backgroundType = 0) {
    return {.second = second, .trigger = 6, .backgroundType = backgroundType, .playing = true};
}

// Takes pointers to members and sets each to true on its own copy of the state, so With(At(4),
// &S::chatEnd) leaves the second at 4 and raises one flag. It can only raise flags: a row that
// needs `playing` false has to write its state out.
template <class... Flags>
HandOffState With(HandOffState state, Flags... flags) {
    ((state.*flags = true), ...);
    return state;
}

// The flags that come out, then what is done.
HandOffStep Flags(bool displayedChat, bool chatEnd) {
    return {.displayedChat = displayedChat, .chatEnd = chatEnd};
}
// An opening step also raises displayedChat, which is what keeps the next frame from opening the
// chat again.
HandOffStep Opens(bool pause = false, bool seekLanded = false) {
    return {.displayedChat = true, .seekLanded = seekLanded, .pause = pause, .open = true};
}

struct Case {
    const char* what;
    HandOffState state;
    HandOffStep expected;
};

// Compares field by field, so that a failure names the flag as well as the row. A field added to
// HandOffStep needs its own line here, or the rows would pass whatever it holds.
void Check(HandOffStep (*rule)(const HandOffState&), std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const HandOffStep step = rule(each.state);
        EXPECT_EQ(step.displayedChat, each.expected.displayedChat);
        EXPECT_EQ(step.chatEnd, each.expected.chatEnd);
        EXPECT_EQ(step.seekLanded, each.expected.seekLanded);
        EXPECT_EQ(step.pause, each.expected.pause);
        EXPECT_EQ(step.open, each.expected.open);
        EXPECT_EQ(step.close, each.expected.close);
    }
}

constexpr int kPaused = ChatBackground::PausedClip;
constexpr int kLoop = ChatBackground::Loop;

TEST(HandOffRules, EveryFrameOpensAChatThatIsDueOnce) {
    using S = HandOffState;
    // The chat is due from second 6 on and not just at it: second 8 opens it too, unless
    // displayedChat is already set. Back at second 4 that flag falls, while chatEnd stays.
    Check(ChatTrigger,
          {
              {"before the trigger", At(4), Flags(false, false)},
              {"before the trigger, after a chat: armed again", With(At(4), &S::displayedChat), Flags(false, false)},
              {"before the trigger, an ended chat stays ended", With(At(4), &S::chatEnd), Flags(false, true)},
              {"at the trigger over the running clip", At(6), Opens()},
              {"at the trigger over the paused clip", At(6, kPaused), Opens(true)},
              {"a second that a slow frame jumped to", At(8), Opens()},
              {"already opened on this pass", With(At(8), &S::displayedChat), Flags(true, false)},
              {"the clip stays paused under the chat",
               With(At(6, kPaused), &S::displayedChat, &S::chatOpen),
               {.displayedChat = true, .pause = true}},
              {"on its way behind the blurred pause", With(At(6, kPaused), &S::chatOpen), {.pause = true}},
              {"while a seek is landing", With(At(6), &S::seekChat), Flags(false, false)},
              {"ended: closed if it still shows",
               With(At(6), &S::chatEnd, &S::chatOpen),
               {.chatEnd = true, .close = true}},
              {"ended over the paused clip: it plays on", With(At(7, kPaused), &S::chatEnd), Flags(false, true)},
              {"the paused clip's end without a chat",
               {.second = 6, .trigger = 6, .backgroundType = kPaused, .chatVideoOver = true},
               Flags(false, false)},
              {"over a loop that has begun", With(At(2, kLoop), &S::chatVideoOver, &S::displayedChat),
               Flags(true, false)},
          });
}

TEST(HandOffRules, ALandedSeekOpensTheChatAtItsSecondAndArmsItBefore) {
    using S = HandOffState;
    const HandOffStep landed{.seekLanded = true};
    // Stricter than the rule for frames: a seek that lands on 6 opens the chat, one that lands on
    // 9 does not. Landing before the trigger also clears chatEnd, which the frame rule keeps.
    Check(ChatAfterSeek,
          {
              {"before the trigger: armed again", With(At(4), &S::chatEnd, &S::displayedChat), {.seekLanded = true}},
              {"at the trigger", At(6), Opens(false, true)},
              {"at the trigger over the paused clip", At(6, kPaused), Opens(true, true)},
              {"at the trigger, the chat open", With(At(6), &S::chatOpen), landed},
              {"at the trigger, ended and open",
               With(At(6), &S::chatEnd, &S::chatOpen),
               {.chatEnd = true, .seekLanded = true, .close = true}},
              {"past the trigger", At(9), landed},
              {"over a loop that has begun: the seek is not the chat's", With(At(6, kLoop), &S::chatVideoOver),
               Flags(false, false)},
          });
}

TEST(HandOffRules, AClipTooShortForItsTriggerHasItInTheLastSecondThatItPlays) {
    DRDrama drama;
    drama.triggerTime = 9;
    // A trigger at 9 fits a clip of 9.5 s, but one of exactly 9 s ends as that second begins, so
    // it gets 8. A duration of 0 leaves the trigger as it is.
    const std::pair<double, int> cases[] = {{20, 9}, {9.5, 9}, {9, 8}, {3.4, 3}, {3, 2}, {0.5, 0}, {0, 9}};
    for (const auto& [duration, second] : cases) EXPECT_EQ(TriggerSecond(drama, duration), second) << duration;
}

TEST(HandOffRules, TheRecordKeepsEveryPartnersIdsInOrder) {
    // The ids 52 and 51 run downwards to show that they are not sorted, and partner 7 has none yet
    // keeps an entry.
    const v1::TeamMessage record = GetReqChatData({{5, {52, 51}}, {3, {31}}, {7, {}}});
    ASSERT_EQ(record.list().size(), 3);
    EXPECT_EQ(std::vector<int>(record.list().at(5).message_id().begin(), record.list().at(5).message_id().end()),
              (std::vector<int>{52, 51}));
    EXPECT_EQ(record.list().at(3).message_id_size(), 1);
    EXPECT_EQ(record.list().at(7).message_id_size(), 0);
    EXPECT_EQ(GetReqChatData({}).list().size(), 0);
}

}  // namespace
}  // namespace reelpath
