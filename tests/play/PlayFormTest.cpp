/*
 * Plays whole stories through the play form as a player would, with clicks, keys and waits for
 * clips and forms, and checks the calls that reach the test server. Stories are opened by id and
 * clips are known by name. Replies can be replaced or held back, which lets a test act while a
 * call is still open. Requests add up over a test, so the counts cover each story that it opened,
 * and Leave comes before the next story is opened.
 */
#include "core/content/Rows.h"
#include "engine/system/Window.h"
#include "play/PlayTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

class PlayScreen : public PlayTest {};

TEST_F(PlayScreen, OptionsComeAtTheirSecondAndWaitOverALoopThatEndsWithTheChoice) {
    Model().cur_story_id = 11;
    game->Open("PlayForm");
    game->WaitClip("direct");
    EXPECT_EQ(Last("pass_story").at("item"), Json::parse(R"([{"dramaId":110,"messages":[]}])"));
    EXPECT_FALSE(game->IsShown(kOptions));
    game->WaitShown(kOptions);
    // Cut to whole seconds: the options may show at any time from 1 s to just under 2 s.
    EXPECT_EQ(int(Player().Time()), 1);
    EXPECT_FALSE(game->IsShown(Option(1)));

    game->WaitClip("wait");
    game->Advance(4s);
    EXPECT_TRUE(Player().IsPlaying());
    game->Hover(Option(2));
    EXPECT_TRUE(game->IsShown(Option(2) + "/Select"));
    game->Click(Option(2));
    EXPECT_FALSE(game->IsShown(kOptions));
    game->WaitClip("dead_end");
    // The choice is sent by the option's own number, 2, although option 1 is hidden and this is
    // the first one shown.
    EXPECT_EQ(Last("pass_story").at("item"), Json::parse(R"([{"dramaId":120,"optId":2,"messages":[]}])"));
    game->WaitShown(kReturn);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_THAT(server.Requests("pass_story"), SizeIs(2));
}

TEST_F(PlayScreen, NumberKeysCountTheShownOptions) {
    Open(12);
    game->WaitShown(kOptions);
    // Keys count places in the row. No fourth option is shown, so 4 does nothing, while 2 picks
    // the second shown, whose number is 4. The 1 that follows comes too late to send another pass.
    game->Key("4");
    EXPECT_TRUE(game->IsShown(kOptions));
    game->Key("Keypad 2");
    game->Key("1");
    game->WaitClip("prompts");
    EXPECT_EQ(Last("pass_story").at("item").at(0).at("optId"), 4);
    EXPECT_THAT(server.Requests("pass_story"), SizeIs(1));
}

TEST_F(PlayScreen, OptionsShowThoughTheirSecondIsJumpedOverOrNeverComes) {
    Open(12);
    game->WaitClip("direct");
    Player().Seek(2.1);
    game->Step(2);
    EXPECT_TRUE(game->IsShown(kOptions));

    Leave();
    Open(16);
    game->WaitShown(kOptions);
    game->Click(Option(1));
    EXPECT_TRUE(game->IsShown(kReturn));
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());
}

TEST_F(PlayScreen, AClipThatEndsBetweenThePassAndTheEntryOffersNoSecondChoice) {
    Open(12);
    game->WaitShown(kOptions);
    // Held only once the options show, so that it catches the entry into the next story and not
    // that of story 12.
    const HeldReply entry = server.Hold("start_story");
    game->Click(Option(2));
    WaitFor(entry);
    game->WaitClip("wait");
    EXPECT_FALSE(game->IsShown(kOptions));
    entry.Release();
    game->WaitClip("dead_end");
    // The clip under the waiting options loops; the one after it must not inherit that.
    EXPECT_FALSE(Player().IsLooping());
}

TEST_F(PlayScreen, ALockedOptionExplainsItselfUntilTheServerOpensIt) {
    Open(13);
    game->WaitClip("wait");
    const std::vector<int> conditions[] = {{7}, {5, 3}, {}};
    for (int option = 1; option <= 3; ++option) {
        EXPECT_TRUE(game->IsShown(Option(option) + "/Lock"));
        game->Click(Option(option));
        game->WaitForm("OptUnlockTipsForm");
        // The third option has no condition, and the form may then carry no list at all, which
        // counts as an empty one.
        const auto* condition = As<std::vector<int>>(Bare("OptUnlockTipsForm").data);
        EXPECT_EQ(condition ? *condition : std::vector<int>(), conditions[option - 1]);
        // This Escape is meant for the tips alone: the check after the loop makes sure that it has
        // not left the story as well.
        game->Key("Escape");
        Bare("OptUnlockTipsForm").Close();
    }
    game->Step(2);
    EXPECT_THAT(game->Forms(), Not(Contains("StorylineForm")));
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());

    Leave();
    server.Answer("start_story", Data(R"({"dramaUnlockOptions":[{"dramaId":130,"unlockOptions":[2]}]})"));
    server.Answer("choose_story", Data(R"({"dramaUnlockOptions":[{"dramaId":130,"unlockOptions":[2]}]})"));
    Open(13);
    game->WaitShown(Option(2) + "/Normal");
    game->Click(Option(2));
    game->WaitClip("prompts");
}

TEST_F(PlayScreen, TheServersVerdictPicksWhatFollowsThePrompts) {
    // Only the first pass fails and leads to "dead_end". The second visit to story 15 gets the
    // usual reply and goes on to "plain".
    server.AnswerOnce("pass_story",
                      Finished(15, v1::FAIL, R"(,"reward":{"favor":{"characterId":1,"isFirstUp":true}})"));
    Open(15);
    game->WaitClip("dead_end");
    EXPECT_EQ(std::any_cast<v1::FavorReward>(Bare("FavorLevelUpForm").data).character_id(), 1);
    Bare("FavorLevelUpForm").Close();
    Leave();
    Open(15);
    game->WaitClip("plain");
}

struct Failure {
    const char* route;
    int storyId;
};

// Each story is one whose play makes that call, so a failed or held reply is sure to be met.
constexpr Failure kCalls[] = {
    {"unlock_chapter", 21}, {"start_story", 11}, {"resource/query", 14}, {"pass_story", 15}, {"complete_chapter", 18}};

TEST_F(PlayScreen, AFailedCallShowsAReturnButtonThatStaysAndWorks) {
    for (const auto& [route, storyId] : kCalls) {
        SCOPED_TRACE(route);
        Model().cur_story_id = 11;
        server.AnswerOnce(route, {.status = 500});
        Open(storyId);
        game->WaitShown(kReturn);
        EXPECT_THAT(game->Toasts(), SizeIs(1));
        // Longer than the three seconds or so after which idle controls hide, so the button has to
        // be one that stays.
        game->Advance(3.5s);
        game->Click(kReturn);
        game->WaitForm("StorylineForm");
        EXPECT_EQ(std::any_cast<int>(Bare("StorylineForm").data), 1);
        Leave();
    }
    log.Take("500");
}

TEST_F(PlayScreen, ADamagedClipDoesNotTrapThePlayer) {
    server.ServeFile("plain.mp4", "no video");
    Open(11);
    game->WaitShown(kReturn);
    EXPECT_EQ(log.Take("Cannot play the video"), 1);
    game->Key("Escape");
    game->WaitForm("StorylineForm");
}

TEST_F(PlayScreen, AStoryMissingFromTheTablesCanStillBeLeft) {
    Model().cur_story_id = 999;
    game->Open("PlayForm");
    game->WaitForm("PlayForm");
    game->Advance(1s);
    game->Key("Escape");
    game->Advance(0.5s);
    EXPECT_THAT(game->Forms(), Not(Contains("PlayForm")));
    // An unknown story is not even announced to the server, yet Escape still closes the screen.
    EXPECT_THAT(server.Requests("start_story"), IsEmpty());
}

TEST_F(PlayScreen, EscapeLeavesWhileTheServerIsAskedAndItsLateReplyStartsNothing) {
    for (const auto& [route, storyId] : kCalls) {
        SCOPED_TRACE(route);
        // Held before the story opens, or the reply could be through before Escape is pressed.
        const HeldReply late = server.Hold(route);
        Open(storyId);
        WaitFor(late);
        game->Key("Escape");
        game->WaitForm("StorylineForm");
        Leave();
        // Another story is playing when the late reply arrives, so anything that it wrongly
        // started would show as a changed clip or an extra form.
        Open(16);
        game->WaitClip("brief");
        late.Release();
        Settle();
        EXPECT_THAT(Player().Location(), HasSubstr("brief"));
        EXPECT_THAT(game->Forms(), ElementsAre("LaunchForm", "PlayForm"));
        Leave();
        EXPECT_FALSE(Player().HasMedia());
    }
    // The late reply to pass_story still counts: the story is passed, though its screen had been
    // left.
    EXPECT_TRUE(Model().IsStoryPassed(15));
}

TEST_F(PlayScreen, APlainStoryThatLeadsIntoItselfStops) {
    Open(17);
    game->WaitShown(kReturn);
    // Going round again would send a second pass and a second query.
    EXPECT_THAT(server.Requests("pass_story"), SizeIs(1));
    EXPECT_THAT(server.Requests("resource/query"), SizeIs(1));
}

TEST_F(PlayScreen, TheVoiceFollowsThePictureAndEndsWithItsClip) {
    const AudioSource& voice = GiveAVoiceTo("plain");
    const auto expectInStep = [&] {
        game->WaitUntil([&] { return voice.IsPlaying(); }, "the voice");
        // A few frames for the voice to fall in with the picture before the two times are
        // compared.
        game->Step(3);
        EXPECT_NEAR(voice.Time(), Player().Time(), 0.07);
    };

    Open(11);
    expectInStep();
    game->Click(kPlaySettings);
    game->WaitForm("SettingForm");
    game->Advance(1s);
    EXPECT_FALSE(voice.IsPlaying());
    Bare("SettingForm").Close();
    expectInStep();
    // The desktop settings leave the picture running.
    game->Open("SetUpForm");
    game->WaitForm("SetUpForm");
    game->Step(2);
    EXPECT_FALSE(voice.IsPlaying());
    Bare("SetUpForm").Close();
    // The picture ran on under this form, so the voice has to catch up and not merely resume where
    // it stopped.
    expectInStep();
    Leave();
    game->Step();
    EXPECT_FALSE(voice.IsPlaying());

    Open(11);
    expectInStep();
    // With the pass unanswered no next clip can start, so it must be the clip's own end that
    // silences the voice.
    const HeldReply pass = server.Hold("pass_story");
    Player().Seek(Player().Duration() - 0.5);
    game->WaitUntil([&] { return !Player().IsPlaying(); }, "the clip's end");
    game->Step(2);
    EXPECT_FALSE(voice.IsPlaying());
    pass.Release();
    game->WaitClip("direct");
}

TEST_F(PlayScreen, AChaptersEndUnlocksTheNextAndHandsOverToItsEndScreen) {
    Open(18);
    game->WaitForm("ChapterEndForm");
    EXPECT_EQ(std::any_cast<v1::CompleteChapterResp>(Bare("ChapterEndForm").data).story().story_id(), 18);
    EXPECT_FALSE(Player().HasMedia());
    Settle();
    EXPECT_EQ(Last("unlock_chapter").at("chapterId"), 2);
    std::string reports;
    // Joined into one text, as it does not matter which request carries which report.
    for (const ServerRequest& request : server.Requests("report/manage")) {
        reports += Json::parse(request.body).at("reportReq").at(0).at("parameter").get<std::string>();
    }
    EXPECT_THAT(reports, HasSubstr(R"("story":"18","enter_type":"Continue","story_type":"end")"));
    EXPECT_THAT(reports, HasSubstr(R"("story":"18","story_type":"end")"));

    for (const int storyId : {21, 22}) {
        Leave();
        Open(storyId);
        game->WaitForm("EndingForm");
        EXPECT_EQ(std::any_cast<const DRStory*>(Bare("EndingForm").data)->Id, storyId);
    }
    // Opening story 21 can itself call unlock_chapter, as in kCalls. Here the end of story 18 has
    // already done so, and it must not be repeated.
    EXPECT_THAT(server.Requests("unlock_chapter"), SizeIs(1));
}

TEST_F(PlayScreen, AnOptionAtAChaptersEndLeadsStraightIntoItsChapter) {
    Open(19);
    game->WaitShown(kOptions);
    game->Click(Option(2));
    game->WaitClip("finale");
    Settle();
    // The choice travels inside complete_chapter, which takes the place of pass_story here.
    EXPECT_EQ(Last("complete_chapter").at("item"), Json::parse(R"({"dramaId":190,"optId":2,"messages":[]})"));
    EXPECT_EQ(Last("unlock_chapter").at("chapterId"), 2);
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());
}

TEST_F(PlayScreen, TheControlsHideAgainAndTheSettingsPauseThePicture) {
    Open(13);
    game->WaitClip("wait");
    game->Click("PlayForm:Video");
    EXPECT_TRUE(game->IsShown(kReturn));
    game->Advance(3.1s);
    EXPECT_FALSE(game->IsShown(kReturn));
    EXPECT_FALSE(Window::Get().IsCursorVisible());

    game->Click(kPlaySettings);
    game->WaitForm("SettingForm");
    // The same wait that hid the cursor before; with the settings open it has to stay visible.
    game->Advance(3.1s);
    EXPECT_TRUE(Player().IsPaused());
    EXPECT_TRUE(Window::Get().IsCursorVisible());
    Bare("SettingForm").Close();
    EXPECT_TRUE(Player().IsPlaying());
    // The options still answer after the pause: the locked one explains itself.
    game->Click(Option(1));
    game->WaitForm("OptUnlockTipsForm");
}

}  // namespace
}  // namespace reelpath
