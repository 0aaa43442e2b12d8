// The intro's screen: when it may be skipped, and how it leads on.
#include "core/Timer.h"
#include "core/procedure/ProcedureLogin.h"
#include "support/GameTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

// The constructor records a first launch as already done. Tests that want the first launch write
// "{}" over the preferences before they start the game.
class LaunchScreen : public UnstartedGameTest {
protected:
    LaunchScreen() {
        UseRealForm("LaunchForm");
        options.engine.window.size = {1280, 720};
        ReplaceFile(dataFolder / "preferences.json", R"({"Setting.FirstLogin": 1})");
    }

    // Does the work of the bare login form. The model gets its token and user before the flag is
    // set, because the flag is what lets the procedure go on to the menu.
    void SignInByHand() {
        game->WaitForm("LoginForm");
        Model().SignIn("secret-token", "7");
        std::any_cast<Ref<ProcedureLogin>>(Bare("LoginForm").data)->IsLoginSuccess = true;
    }
};

TEST_F(LaunchScreen, TheFirstIntroCanBeSkippedAfterFiveSecondsAndEndsByItself) {
    ReplaceFile(dataFolder / "preferences.json", "{}");
    Start();
    // Saved at once, so that an interrupted first launch counts.
    EXPECT_THAT(ReadFile(dataFolder / "preferences.json"), HasSubstr(R"("Setting.FirstLogin": 1)"));
    bool otherTimerRan = false;
    // Due after the skip button's five seconds and before the login form is checked for, so it
    // shows that the intro leaves other timers running.
    GameMain::Timer::Instance()->Register(6, [&] { otherTimerRan = true; });
    // 4.5 seconds without the button and at most one more with it put its appearance between 4.5
    // and 5.5 seconds.
    game->Advance(4.5s);
    EXPECT_FALSE(game->IsShown(kSkipIntro));
    game->WaitShown(kSkipIntro, 1s);
    KeepScreenshot(game->Screenshot(), "LaunchForm");
    game->WaitForm("LoginForm");
    EXPECT_TRUE(otherTimerRan);

    // The same data folder now holds the flag saved by the first start, so the button comes within
    // two seconds.
    Start();
    game->WaitShown(kSkipIntro, 2s);
}

TEST_F(LaunchScreen, WithTheTimersGoneTheFirstIntroStillPlaysToItsEnd) {
    ReplaceFile(dataFolder / "preferences.json", "{}");
    Boot();
    // As once the program has begun to end.
    GameMain::Timer::Instance()->Object().Destroy();
    game->WaitForm("LaunchForm");
    game->WaitForm("LoginForm");
}

TEST_F(LaunchScreen, SkippingLooksSoundsAndLeadsToTheSignIn) {
    // The files hold no audio, so playing one leaves its name in the log, where it is counted
    // below: one hover, one click.
    for (const char* sound : {"Click", "Hover"})
        gameFolder.Write(fmt::format("Assets/GameMain/Res/UISound/{}.mp3", sound), "no sound");
    Start();
    game->WaitShown(kSkipIntro, 2s);
    game->Hover(kSkipIntro);
    EXPECT_TRUE(game->IsShown(fmt::format("{}/Select", kSkipIntro)));
    EXPECT_FALSE(game->IsShown(fmt::format("{}/Normal", kSkipIntro)));
    game->Click(kSkipIntro);
    game->WaitForm("LoginForm", 1s);
    Settle();
    EXPECT_EQ(log.Take("UISound/Hover.mp3"), 1);
    EXPECT_EQ(log.Take("UISound/Click.mp3"), 1);
    EXPECT_THAT(game->Forms(), ElementsAre("LoginForm"));
}

TEST_F(LaunchScreen, BrokenVideosStillLeadToTheMenu) {
    ReplaceFile(dataFolder / "preferences.json", "{}");
    UseRealForm("MenuForm");
    for (const char* video : {"Media/Video/CG.mp4", "Media/Video/HOME.mp4"}) gameFolder.Write(video, "no video");
    Start();
    // Even on the first launch, skipping is the only way on.
    game->WaitShown(kSkipIntro, 1s);
    // At least one, since a broken video may be named more than once.
    EXPECT_GE(log.Take("CG.mp4"), 1);
    KeepScreenshot(game->Screenshot(), "LaunchForm-without-video");
    game->Click(kSkipIntro);
    SignInByHand();
    game->WaitShown(kMenuStart);
    EXPECT_TRUE(game->IsShown("MenuForm:Logo"));
    EXPECT_GE(log.Take("HOME.mp4"), 1);
    KeepScreenshot(game->Screenshot(), "MenuForm-without-video");
}

}  // namespace
}  // namespace reelpath
