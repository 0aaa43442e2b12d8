// The timed prompts of the play screen, played by real clicks. In the fixture's story 15 prompt 151 comes at second 1
// and lasts about two seconds, 152 at second 2 and lasts half a second, and 153 shares 152's second.
#include "core/text/LocalizationExtension.h"
#include "play/PlayForm.h"
#include "play/PlayTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kFirst[] = "PlayForm:Prompts/151/CircleIn";
constexpr char kSecond[] = "PlayForm:Prompts/152/CircleIn";

class Prompts : public PlayTest {
protected:
    static TimedPrompts& Shown() { return Widgets::FindForm("PlayForm").Require<PlayForm>().Prompts(); }
    Json SentPrompts() const { return Last("pass_story").at("item").at(0).at("qte").at("qteIds"); }
};

TEST_F(Prompts, OnlyTheHitsAreSentAndTheServersVerdictPicksTheBranch) {
    server.AnswerOnce("pass_story", Finished(15, v1::FAIL));
    Open(15);
    game->WaitShown(kFirst);
    EXPECT_EQ(int(Player().Time()), 1);
    EXPECT_EQ(game->Text("PlayForm:Prompts/151/Tips"), LocalizationExtension::LoadLanguage(108));
    KeepScreenshot(game->Screenshot(), "prompt-countdown");
    game->Click(kFirst);
    EXPECT_EQ(Shown().qteDoneNum(), 1);
    game->WaitShown(kSecond);
    // Kept inside the screen, though its row places it far off.
    const Box box = Widgets::ScreenBox(Widgets::Find(kSecond));
    EXPECT_LE(box.max.x, 640);
    game->WaitUntil([] { return !Shown().IsQteShowing(); }, "the miss");
    EXPECT_FALSE(game->IsShown("PlayForm:Prompts/153"));

    game->WaitClip("dead_end");
    EXPECT_EQ(SentPrompts(), Json::parse("[151]"));
    EXPECT_EQ(Last("pass_story").at("item").at(0).at("dramaId"), 150);
    EXPECT_FALSE(game->IsShown("PlayForm:Prompts"));
}

// Each prompt is hit or missed by itself: a hit on one leaves the other's countdown running to its miss.
TEST_F(Prompts, AHitOnOnePromptLeavesTheOthersToTheirOwnEnd) {
    Open(15);
    game->WaitShown(kFirst);
    game->WaitShown(kSecond);
    Player().Pause();
    game->Click(kSecond);
    EXPECT_EQ(Shown().qteDoneNum(), 1);
    game->WaitUntil([] { return !Shown().IsQteShowing(); }, "both prompts to go", 5s);
    EXPECT_EQ(Shown().qteDoneNum(), 1);
    // The controls are free again.
    game->Click("PlayForm:Video");
    EXPECT_TRUE(game->IsShown("PlayForm:**/PlayCtrl"));
}

// A hit that a seek back forgets no longer counts; hit again, it counts once.
TEST_F(Prompts, ASeekBackForgetsTheHitsAheadAndTheCountIsWhatIsSent) {
    Open(15);
    game->WaitShown(kFirst);
    game->Click(kFirst);
    Player().Seek(0.2);
    game->WaitUntil([] { return Shown().qteDoneNum() == 0; }, "the hit to be forgotten");
    game->WaitUntil([this] { return Player().Time() >= 1; }, "the prompt's second");
    game->WaitShown(kFirst);
    game->Click(kFirst);
    EXPECT_EQ(Shown().qteDoneNum(), 1);
    EXPECT_FALSE(Shown().IsReached());
    game->WaitClip("plain");
    EXPECT_EQ(SentPrompts(), Json::parse("[151]"));
}

TEST_F(Prompts, ACountdownWaitsWhileTheSettingsCoverIt) {
    Open(15);
    game->WaitShown(kFirst);
    game->Click(kPlaySettings);
    game->WaitForm("SettingForm");
    game->Advance(4s);
    EXPECT_TRUE(Shown().IsQteShowing());
    Bare("SettingForm").Close();
    game->WaitUntil([] { return !Shown().IsQteShowing(); }, "the miss");
    EXPECT_EQ(Shown().qteDoneNum(), 0);
}

TEST_F(Prompts, PromptsLeftBehindDoNothingToTheNextScreen) {
    Open(15);
    game->WaitShown(kFirst);
    Leave();
    Open(11);
    game->WaitClip("plain");
    game->Advance(2s);
    EXPECT_FALSE(Shown().IsQteShowing());
    EXPECT_EQ(Shown().qteDoneNum(), 0);
}

}  // namespace
}  // namespace reelpath
