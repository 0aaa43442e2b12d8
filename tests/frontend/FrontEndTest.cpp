// The real intro, sign-in and menu, by real clicks against the local server.
#include "net/WebReqMgr.h"
#include "support/GameTest.h"
#include "support/LocalServer.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class FrontEndTest : public UnstartedGameTest {
protected:
    FrontEndTest() {
        for (const char* form : {"LaunchForm", "LoginForm", "MenuForm"}) UseRealForm(form);
        UseBareForm("AchievementReachForm");
        options.engine.window.size = {1280, 720};
        ReplaceFile(dataFolder / "preferences.json", R"({"Setting.FirstLogin": 1})");
    }

    void UseLocalServer() {
        localServer.emplace(gameFolder.Get(), dataFolder.Get());
        options.server = localServer->Url();
        options.engine.http.caFile = localServer->CertificateFile();
        const auto command = fmt::format("python3 -B '{}/../tools/platform_identity.py' '{}'", REELPATH_TESTS_DIR,
                                         dataFolder.Get().string());
        ASSERT_EQ(std::system(command.c_str()), 0);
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

    std::optional<LocalServer> localServer;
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

    Model() = {};
    Start();
    SignInWithOneClick();
    EXPECT_EQ(game->Text(kMenuStart), "Continue");
    game->Click(kMenuStart);
    game->WaitClip("c1_ghost", 3s);
}

TEST_F(FrontEndTest, ARevokedTokenLeadsThroughItsDialogToANewSignIn) {
    UseLocalServer();
    Start();
    SignInWithOneClick();
    Settle();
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
