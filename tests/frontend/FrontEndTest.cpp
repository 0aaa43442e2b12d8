// The real intro, sign-in and menu, by real clicks against the local server.
#include "net/WebReqMgr.h"
#include "support/GameTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// The real launch, login and menu forms run here, so both tests walk the whole way from intro to
// menu by clicks. AchievementReachForm is bare.
class FrontEndTest : public UnstartedGameTest {
protected:
    FrontEndTest() {
        for (const char* form : {"LaunchForm", "LoginForm", "MenuForm"}) UseRealForm(form);
        UseBareForm("AchievementReachForm");
        options.engine.window.size = {1280, 720};
        ReplaceFile(dataFolder / "preferences.json", R"({"Setting.FirstLogin": 1})");
    }

    // Hides the base's method of the same name: each test that asks for the local server also gets
    // the identity behind the one-click button.
    void UseLocalServer() {
        UnstartedGameTest::UseLocalServer();
        MakePlatformIdentity();
    }

    void SkipIntro() {
        game->WaitShown(kSkipIntro);
        game->Click(kSkipIntro);
        game->WaitForm("LoginForm");
    }
    void SignInWithOneClick() {
        SkipIntro();
        game->Click("LoginForm:Login/btn_platform");
        game->WaitShown(kMenuStart);
    }
};

TEST_F(FrontEndTest, ASecondRunContinuesFromTheSave) {
    UseLocalServer();
    Start();
    SignInWithOneClick();
    KeepScreenshot(game->Screenshot(), "MenuForm");
    EXPECT_EQ(game->Text(kMenuStart), "Start");
    game->Click(kMenuStart);
    game->WaitClip("c1_arrival");
    game->WaitClip("c1_ghost");

    // Empties the model left in this process, so that "Continue" below cannot come from the first
    // run's memory.
    Model() = {};
    Start();
    SignInWithOneClick();
    EXPECT_EQ(game->Text(kMenuStart), "Continue");
    game->Click(kMenuStart);
    // The first run had reached c1_ghost, so the second goes there without waiting for c1_arrival.
    game->WaitClip("c1_ghost", 3s);
}

TEST_F(FrontEndTest, ARevokedTokenLeadsThroughItsDialogToANewSignIn) {
    UseLocalServer();
    Start();
    SignInWithOneClick();
    Settle();
    // Signs out behind the open menu. The Settle calls on both sides keep this request apart from
    // the menu's own and from the click that must meet the refusal.
    WebReqMgr::Instance()->ReqLoginOut();
    Settle();
    game->Click(kMenuStart);
    game->WaitForm("TokenInvalidForm");
    game->Click("TokenInvalidForm:**/ButtonConfirm");
    SignInWithOneClick();
    EXPECT_THAT(game->Forms(), ElementsAre("MenuForm"));
    EXPECT_EQ(log.Take("code:401"), 1);
}

}  // namespace
}  // namespace reelpath
