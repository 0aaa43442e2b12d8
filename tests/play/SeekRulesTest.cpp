/*
 * Checks the functions that decide where a seek or skip button takes the clip, where the story's
 * end is for them, and how the forward buttons look. Each test walks through a table. For the
 * jumps, a SeekState is built with At, altered with With and handed to one of the rules through a
 * function pointer, and the SeekStep that comes back is compared with the expected one. The rules
 * work on plain values, so no form or player is opened and no case depends on another.
 */
#include <gtest/gtest.h>

#include "play/SeekRules.h"

namespace reelpath {
namespace {

using enum TaskEnum;

// A 20 s clip at 8.4 s whose task begins at 12 s; its end, kept free for a favor banner, is at 16 s.
SeekState At(TaskEnum task, double t = 8.4) {
    // The end differs from the duration so that a case shows which of the two its rule uses:
    // skipping forward in plain playback expects 16, while 5 s forward from 17 expects 20.
    return {.task = task, .triggerTime = 12, .t = t, .duration = 20, .end = 16};
}

// The state is taken by value, so a change touches a copy only. Calls nest from the inside out:
// With(With(At(SingleChat), pausedChat), flag) sets the background first and then the flag.
template <class Change>
SeekState With(SeekState state, Change change) {
    change(state);
    return state;
}

// The step of a button that does nothing. It is not the same as SeekStep{.play = true}, which
// names no time either but still asks the clip to play.
constexpr SeekStep None{};
SeekStep To(double t, bool play = true, bool seekChat = false) {
    return {.to = t, .play = play, .seekChat = seekChat};
}
// The time is optional because a step can concern the chat without a jump, as over a chat's loop.
// Play has no default since the chat cases differ in it: 5 s forward stops paused at 12, while a
// skip over the loop background plays on from 12.
SeekStep Chat(std::optional<double> t, bool play) {
    return {.to = t, .play = play, .seekChat = true};
}

struct Case {
    const char* what;
    SeekStep (*rule)(const SeekState&);
    SeekState state;
    SeekStep expected;
};

TEST(SeekRules, KeepEveryJumpShortOfWhatTheDramaMustShow) {
    // The inner lambda must capture the flag by value: it is called later, inside With, when the
    // parameter of the outer one is gone.
    const auto over = [](bool SeekState::*flag) { return [flag](SeekState& s) { s.*flag = true; }; };
    // Background 1 is the chat over its paused clip and 2 the chat over a loop. Once the chat's
    // clip is over, the first may still skip back to 0, but the second gets None.
    const auto pausedChat = [](SeekState& s) { s.backgroundType = 1; };
    const auto loopChat = [](SeekState& s) { s.backgroundType = 2; };
    // The times follow from the state: 13 - 5 = 8, 3 - 5 is raised to 0, and 17 + 5 = 22 is cut to
    // the duration of 20 unless the end is not known yet. A stop on the way, such as the options
    // at 12, wins over the 13.4 that 8.4 + 5 would give.
    const Case cases[] = {
        {"skip back in a clip", SkipBackStep, At(PurePlayback), To(0)},
        {"skip back before the options' second", SkipBackStep, At(DirectOpt), To(0)},
        {"skip back once the options are due", SkipBackStep, At(DirectOpt, 12.2), None},
        {"back 5 s after the options' second", Back5sStep, At(DirectOpt, 13), To(8)},
        {"back 5 s over the wait loop", Back5sStep, With(At(DirectOpt), over(&SeekState::directOptVideoOver)), None},
        {"back 5 s near the start", Back5sStep, At(PurePlayback, 3), To(0)},
        {"back 5 s over the scene's loop", Back5sStep,
         With(At(EmptySceneOpt), over(&SeekState::emptySceneOptVideoOver)), None},
        {"skip back in a paused-clip chat after its clip", SkipBackStep,
         With(With(At(SingleChat), pausedChat), over(&SeekState::chatVideoOver)), To(0)},
        {"skip back over a chat's loop", SkipBackStep,
         With(With(At(MultiChat), loopChat), over(&SeekState::chatVideoOver)), None},
        {"skip back in an unknown task", SkipBackStep, At(TaskEnum(9)), None},

        {"forward 5 s", Forward5sStep, At(PurePlayback), To(13.4)},
        {"forward 5 s near the end", Forward5sStep, At(PurePlayback, 17), To(20)},
        {"forward 5 s near an end that is not known yet", Forward5sStep,
         With(At(PurePlayback, 17), [](SeekState& s) { s.endIsKnown = false; }), To(22)},
        {"forward 5 s stops at the options", Forward5sStep, At(DirectOpt), To(12)},
        {"forward 5 s over the wait loop", Forward5sStep, With(At(DirectOpt), over(&SeekState::directOptVideoOver)),
         None},
        {"forward 5 s goes to the next prompt", Forward5sStep, With(At(QTE), [](SeekState& s) { s.nextPrompt = 18.5; }),
         To(18.5)},
        {"forward 5 s with no prompt ahead", Forward5sStep, At(QTE), To(13.4)},
        {"forward 5 s while the clue panel shows", Forward5sStep,
         With(At(CollectClues),
              [](SeekState& s) {
                  // Both flags are set, and the expected step has no time: with the panel on show
                  // the button asks only for play.
                  s.collectVideoOver = true;
                  s.cluePanelShown = true;
              }),
         SeekStep{.play = true}},
        {"forward 5 s stops at the chat, paused", Forward5sStep, At(SingleChat), Chat(12, false)},
        {"forward 5 s after the chat ended", Forward5sStep, With(At(SingleChat), over(&SeekState::chatEnd)),
         Chat(13.4, false)},
        {"forward 5 s short of the chat", Forward5sStep, At(SingleChat, 3), Chat(8, true)},
        {"forward 5 s over a chat's loop", Forward5sStep,
         With(With(At(SpecialChat), loopChat), over(&SeekState::chatVideoOver)), Chat(std::nullopt, false)},

        {"skip forward keeps the favor's end", SkipForwardStep, At(PurePlayback), To(16)},
        {"skip forward to the options", SkipForwardStep, At(DirectOpt), To(12)},
        {"skip forward past the options' second", SkipForwardStep, At(DirectOpt, 12.5), SeekStep{.play = true}},
        {"skip forward over the scene's loop", SkipForwardStep,
         With(At(EmptySceneOpt), over(&SeekState::emptySceneOptVideoOver)), None},
        {"skip forward to the next prompt", SkipForwardStep, With(At(QTE), [](SeekState& s) { s.nextPrompt = 9; }),
         To(9)},
        {"skip forward with no prompt ahead", SkipForwardStep, At(QTE), To(16)},
        {"skip forward to the chat over the paused clip", SkipForwardStep, With(At(MultiChat), pausedChat),
         Chat(12, false)},
        {"skip forward to the chat over its loop", SkipForwardStep, With(At(MultiChat), loopChat), Chat(12, true)},
        {"skip forward once the chat ended", SkipForwardStep, With(At(MultiChat), over(&SeekState::chatEnd)),
         Chat(20, true)},
        {"skip forward after the chat's second", SkipForwardStep, At(MultiChat, 13), Chat(16, true)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const SeekStep step = each.rule(each.state);
        // Times are compared exactly, so an expected literal must be the very double that the rule
        // computes, as 13.4 is for 8.4 + 5.
        EXPECT_EQ(step.to, each.expected.to);
        EXPECT_EQ(step.play, each.expected.play);
        EXPECT_EQ(step.seekChat, each.expected.seekChat);
    }
}

TEST(SeekRules, FindTheEndTheNextPromptAndTheFavorsTime) {
    // Written as a subtraction so that both sides round alike.
    EXPECT_EQ(EndTarget(20, true, 4.28), 20 - 4.28);
    EXPECT_EQ(EndTarget(20, false, 4.28), 20);
    // The banner's 4.96 s are longer than the clip, and 4 - 4.96 would be negative, so the full
    // duration is the target.
    EXPECT_EQ(EndTarget(4, true, 4.96), 4);

    // The answer is 9 although 6 would come sooner after 4, so a rule that picks the smallest
    // later time fails here.
    EXPECT_EQ(NextPrompt({3, 9, 6}, 4), 9);
    // A prompt at the very time asked about is no longer ahead.
    EXPECT_EQ(NextPrompt({3, 9}, 9), std::nullopt);
    EXPECT_EQ(NextPrompt({}, 0), std::nullopt);

    // The first two rewards differ only in their first number, so it is this number that picks the
    // seconds.
    const std::pair<const char*, double> rewards[] = {{"1:3:5", 4.28}, {"2:3:5", 4.96}, {"3:5:10", 0}, {"", 0}};
    for (const auto& [reward, seconds] : rewards) {
        DRDrama drama;
        drama.reward = reward;
        EXPECT_EQ(GetFavorShowTime(drama), seconds) << reward;
    }
}

TEST(SeekRules, LetTheForwardButtonsWorkInPassedStoriesAndForFoundClues) {
    using enum ForwardLook::Sprite;
    struct Look {
        bool passed;
        TaskEnum task;
        bool collectVideoOver;
        bool clueFound;
        bool allowed;
        ForwardLook look;
    };
    // A passed story is allowed whatever the clue flags say. In one not passed, a clue hunt needs
    // both its clip over and the clue found. A clue found before that leaves the second field of
    // the look empty, not false.
    const Look looks[] = {
        {true, DirectOpt, false, false, true, {Normal, true}},
        {false, PurePlayback, false, false, false, {Disabled, false}},
        {false, CollectClues, false, true, false, {Disabled, std::nullopt}},
        {false, CollectClues, true, false, false, {Disabled, false}},
        {false, CollectClues, true, true, true, {Normal, true}},
    };
    // The reference is needed: &each - looks is the row's index only while each is the array's own
    // element.
    for (const Look& each : looks) {
        SCOPED_TRACE(&each - looks);
        EXPECT_EQ(CanSeekForward(each.passed, each.task, each.collectVideoOver, each.clueFound), each.allowed);
        EXPECT_EQ(ForwardButtonLook(each.passed, each.task, each.collectVideoOver, each.clueFound, false), each.look);
    }
    // The last argument, false throughout the table, turns the look of an allowed button from
    // Normal to Pressed.
    EXPECT_EQ(ForwardButtonLook(true, QTE, false, false, true), (ForwardLook{Pressed, true}));
}

}  // namespace
}  // namespace reelpath
