// The real intro, sign-in and menu, by real clicks against the local server.
#include "core/Const.h"
#include "core/Timer.h"
#include "engine/system/Application.h"
#include "framework/SettingComponent.h"
#include "net/WebReqMgr.h"
#include "support/GameTest.h"
#include "support/LocalServer.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr char kSkip[] = "LaunchForm:Btn_Skip";
constexpr char kStart[] = "MenuForm:BtnList/Btn_Start";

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
        game->WaitShown(kSkip);
        game->Click(kSkip);
        game->WaitForm("LoginForm");
    }
    void SignInWithOneClick() {
        SkipIntro();
        game->Click("LoginForm:Login/btn_platform");
        game->WaitShown(kStart);
    }
    void EnterMenuOfScriptedServer() {
        ReplaceFile(dataFolder / "platform.identity", "player access");
        server.Answer("login", Data(R"({"token":"token","userId":"7"})"));
        Start();
        SignInWithOneClick();
    }

    std::optional<LocalServer> localServer;
};

TEST_F(FrontEndTest, TheFirstIntroCanBeSkippedAfterFiveSecondsAndEndsByItself) {
    ReplaceFile(dataFolder / "preferences.json", "{}");
    Start();
    bool otherTimerRan = false;
    GameMain::Timer::Instance()->Register(6, [&] { otherTimerRan = true; });
    game->Advance(4.5s);
    EXPECT_FALSE(game->IsShown(kSkip));
    game->WaitShown(kSkip, 1s);
    KeepScreenshot(game->Screenshot(), "LaunchForm");
    game->WaitForm("LoginForm");
    EXPECT_TRUE(otherTimerRan);

    Start();
    game->WaitShown(kSkip, 2s);
}

TEST_F(FrontEndTest, BrokenVideosStillLeadToTheMenu) {
    for (const char* video : {"Media/Video/CG.mp4", "Media/Video/HOME.mp4"}) gameFolder.Write(video, "no video");
    EnterMenuOfScriptedServer();
    EXPECT_GE(log.Take("CG.mp4"), 1);
    EXPECT_GE(log.Take("HOME.mp4"), 1);
}

TEST_F(FrontEndTest, ASecondRunContinuesFromTheSave) {
    UseLocalServer();
    Start();
    SignInWithOneClick();
    KeepScreenshot(game->Screenshot(), "MenuForm");
    EXPECT_EQ(game->Text(kStart), "Start");
    game->Click(kStart);
    game->WaitClip("c1_arrival");
    game->WaitClip("c1_ghost");

    Model() = {};
    Start();
    SignInWithOneClick();
    EXPECT_EQ(game->Text(kStart), "Continue");
    game->Click(kStart);
    game->WaitClip("c1_ghost", 3s);
}

TEST_F(FrontEndTest, ARevokedTokenLeadsThroughItsDialogToANewSignIn) {
    UseLocalServer();
    Start();
    SignInWithOneClick();
    Settle();
    WebReqMgr::Instance()->ReqLoginOut();
    Settle();
    game->Click(kStart);
    game->WaitForm("TokenInvalidForm");
    game->Click("TokenInvalidForm:**/ButtonConfirm");
    SignInWithOneClick();
    EXPECT_THAT(game->Forms(), ElementsAre("MenuForm"));
    EXPECT_EQ(log.Take("code:401"), 1);
}

TEST_F(FrontEndTest, QuittingFromTheMenuAsksAndThenReportsAndSignsOutOnce) {
    EnterMenuOfScriptedServer();
    for (const char* answer : {"BtnClose", "ButtonGroup2/ButtonCancel", "ButtonGroup2/ButtonConfirm"}) {
        game->Click("MenuForm:BtnList/Btn_EndGame");
        game->WaitForm("DialogForm");
        game->Click(fmt::format("DialogForm:**/{}", answer));
    }
    game->WaitUntil([] { return Application::Get().IsQuitting(); }, "the quit");
    game.reset();
    program.reset();
    EXPECT_THAT(server.Requests("report/manage"),
                Contains(Field(&ServerRequest::body, HasSubstr("app_exit"))).Times(1));
    EXPECT_THAT(server.Requests("loginout"), SizeIs(1));
}

TEST_F(FrontEndTest, ErasingTakesASecondStepAndForgetsTheSettingsOnlyAfterSuccess) {
    EnterMenuOfScriptedServer();
    const auto hasSettings = [] { return GameManager::Setting().HasSetting("Setting.ManSound.7"); };
    server.AnswerOnce("clear_file", Code(2));
    game->Click("MenuForm:BtnList/Btn_Clear");
    Settle();
    EXPECT_THAT(server.Requests("clear_file"), IsEmpty());
    game->Click("MenuForm:**/ButtonClear");
    Settle();
    EXPECT_TRUE(hasSettings());

    game->Click("MenuForm:BtnList/Btn_Clear");
    game->Click("MenuForm:**/ButtonClear");
    game->WaitForm("LaunchForm");
    EXPECT_FALSE(hasSettings());
}

}  // namespace
}  // namespace reelpath
