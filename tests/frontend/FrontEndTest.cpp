// The real intro, sign-in and menu, by real clicks against the local server.
#include "frontend/login/AccountRules.h"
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
    // Gives the toasts that the click brings.
    std::vector<std::string> Submit(std::initializer_list<std::pair<const char*, const char*>> fields,
                                    const char* button) {
        for (const auto& [field, text] : fields) game->Type(fmt::format("LoginForm:{}", field), text);
        game->Click(fmt::format("LoginForm:{}", button));
        Settle();
        return game->Toasts();
    }

    std::optional<LocalServer> localServer;
};

TEST_F(FrontEndTest, APlayerRegistersChangesThePasswordAndSignsIn) {
    UseLocalServer();
    Start();
    SkipIntro();
    KeepScreenshot(game->Screenshot(), "LoginForm");
    EXPECT_THAT(Submit({}, "btn_login"), ElementsAre("账号为空！"));

    game->Click("LoginForm:btn_register");
    EXPECT_THAT(
        Submit({{"Register/InputName", "ann"}, {"Register/InputPassword", "secret"}, {"Register/InputPhone", "12"}},
               "Register/btn_reg"),
        ElementsAre("手机号码格式不正确！"));
    EXPECT_THAT(Submit({{"Register/InputPhone", "13800000000"}}, "Register/btn_reg"), IsEmpty());

    game->Click("LoginForm:btn_change");
    EXPECT_THAT(Submit({{"ChangePsd/InputName", "ann"},
                        {"ChangePsd/InputPassword_Old", "secret"},
                        {"ChangePsd/InputPassword_New", "Secret-30"}},
                       "ChangePsd/btn_psd"),
                IsEmpty());
    EXPECT_THAT(Submit({{"Login/InputPassword", "secret"}}, "btn_login"), ElementsAre(HasSubstr("Wrong account")));
    EXPECT_THAT(Submit({{"Login/InputPassword", "Secret-30"}}, "btn_login"), IsEmpty());
    game->WaitShown(kStart);
    EXPECT_EQ(log.Take("ecret-30"), 0);
    EXPECT_THAT(ReadFile(dataFolder / "preferences.json"), Not(HasSubstr("ecret-30")));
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

TEST(AccountRulesTest, ANewPasswordNeedsLengthAndFourKindsOfCharacter) {
    EXPECT_TRUE(AccountRules::IsStrongPassword("Abcdef1_"));
    for (const char* weak : {"Abcde1_", "abcdef1_", "ABCDEF1_", "Abcdefg_", "Abcdefg1", "Abcdef1海"}) {
        EXPECT_FALSE(AccountRules::IsStrongPassword(weak)) << weak;
    }
}

}  // namespace
}  // namespace reelpath
