// The play screen under the pop-ups that come by themselves: the clip and all that is timed on it wait, and go on when
// the last pop-up has gone. Here the level-up card is a bare form that stays until the test closes it.
#include "play/PlayForm.h"
#include "play/PlayTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kLevelUp[] = "FavorLevelUpForm";
constexpr char kPrompt[] = "PlayForm:Prompts/151/CircleIn";
constexpr char kLoading[] = "PlayForm:ClueLoading";

class ScreenHoldTest : public PlayTest {
protected:
    static PlayForm& Screen() { return Widgets::FindForm("PlayForm").Require<PlayForm>(); }
    void OpenCard() {
        game->Open(kLevelUp);
        game->WaitForm(kLevelUp);
    }
    void CloseCard() {
        Bare(kLevelUp).Close();
        game->Step();
    }
    // The clip stands where it was, and the screen takes no key and no click meanwhile.
    void ExpectHeldFor(std::chrono::duration<double> time) {
        const double held = Player().Time();
        const bool bar = game->IsShown("PlayForm:**/PlayCtrl");
        const bool back = game->IsShown(kReturn);
        game->Advance(time / 2);
        game->Key("Space");
        game->ClickAt(Vec2(Window::Get().Size()) * 0.25f);
        game->Advance(time / 2);
        EXPECT_TRUE(Player().IsPaused());
        EXPECT_NEAR(Player().Time(), held, 0.02);
        EXPECT_EQ(game->IsShown("PlayForm:**/PlayCtrl"), bar);
        EXPECT_EQ(game->IsShown(kReturn), back);
    }
};

TEST_F(ScreenHoldTest, TheOptionsSecondWaitsUnderACard) {
    Open(12);
    game->WaitClip("direct");
    OpenCard();
    ExpectHeldFor(3s);
    EXPECT_FALSE(game->IsShown(kOptions));
    CloseCard();
    EXPECT_TRUE(Player().IsPlaying());
    game->WaitShown(kOptions, 1.5s);
}

// The achievement card is real here: it goes by itself after some six seconds, three times the prompt's countdown.
TEST_F(ScreenHoldTest, APromptsCountdownWaitsUnderACardAndIsThereToBeHitAfterIt) {
    Open(15);
    game->WaitShown(kPrompt);
    game->Open("AchievementReachForm", 5);
    game->WaitForm("AchievementReachForm");
    ExpectHeldFor(4s);
    EXPECT_TRUE(Screen().Prompts().IsQteShowing());
    game->WaitUntil([] { return !Widgets::TryFindForm("AchievementReachForm"); }, "the card to go", 5s);
    game->Step();
    game->Click(kPrompt);
    EXPECT_EQ(Screen().Prompts().qteDoneNum(), 1);
}

TEST_F(ScreenHoldTest, AClueLoadingBarWaitsUnderACard) {
    Open(41);
    game->WaitClip("wait");
    game->WaitShown("PlayForm:Clues/Items/412");
    game->Advance(1.2s);
    game->Click("PlayForm:Clues/Items/412");
    game->Advance(0.2s);
    OpenCard();
    const std::string percent = game->Text("PlayForm:ClueLoading/Percent");
    const std::string dots = game->Text("PlayForm:ClueLoading/Desc/Dots");
    game->Advance(3s);
    EXPECT_TRUE(game->IsShown(kLoading));
    EXPECT_EQ(game->Text("PlayForm:ClueLoading/Percent"), percent);
    EXPECT_EQ(game->Text("PlayForm:ClueLoading/Desc/Dots"), dots);
    CloseCard();
    game->Advance(0.3s);
    EXPECT_NE(game->Text("PlayForm:ClueLoading/Percent"), percent);
    game->WaitClip("clue_clip", 1.5s);
}

// The level-up card opens the portrait preview, which closes the card; the clip waits for the preview too, and is then
// as it was before the card: playing, or paused by the player.
TEST_F(ScreenHoldTest, AfterTheCardAndItsPreviewTheClipIsAsThePlayerLeftIt) {
    for (const bool pausedByPlayer : {false, true}) {
        SCOPED_TRACE(pausedByPlayer ? "paused by the player" : "playing");
        Open(11);
        game->WaitClip("plain");
        game->Step(3);
        if (pausedByPlayer) game->Key("Space");
        ASSERT_EQ(Player().IsPaused(), pausedByPlayer);
        OpenCard();
        game->Open("PhotoPreviewForm", std::string("Portrait/mina_3_wide"));
        game->WaitForm("PhotoPreviewForm");
        game->Step();
        EXPECT_FALSE(Widgets::TryFindForm(kLevelUp));
        ExpectHeldFor(1s);
        game->Key("Escape");
        game->Step(3);
        EXPECT_FALSE(Widgets::TryFindForm("PhotoPreviewForm"));
        EXPECT_EQ(Player().IsPlaying(), !pausedByPlayer);
        game->Advance(1s);
        EXPECT_EQ(Player().IsPlaying(), !pausedByPlayer);
        Leave();
    }
}

}  // namespace
}  // namespace reelpath
