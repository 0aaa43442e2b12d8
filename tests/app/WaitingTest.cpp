// Each screen that waits for the server says so once a call has gone unanswered for a second, until its reply or its
// failure, and a button whose call is under way takes no second press. By real input, against a scripted server
// that holds the call.
#include "core/procedure/ProcedureLaunch.h"
#include "net/Characters.h"
#include "support/GameTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using testing::Combine;
using testing::IsEmpty;
using testing::Not;
using testing::Values;
using testing::ValuesIn;
using testing::WithParamInterface;

// Checks the waiting mark by holding one server call at a time and moving game time across the
// one-second limit. Each row of a table pairs a route with two fixture steps, one that reaches the
// screen and one that sends the call. The parameterised test runs each row twice, ending the held
// call with a reply or with a failure. Two further tests keep a call held while the mark is
// checked in each language. The hold must begin after the screen is reached and before the call is
// sent.
class WaitingTest;

// A screen's wait: what it is called, the call that is held, the screen, how the game gets there and how the screen
// is then made to send the call, and the button whose second press must send nothing (none where no button sends it).
struct Case {
    const char* name;
    const char* route;
    const char* form;
    void (WaitingTest::*reach)();
    void (WaitingTest::*send)();
    const char* pressedAgain = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so a failure message shows the row's name
// instead of its raw bytes.
void PrintTo(const Case& screen, std::ostream* out) {
    *out << screen.name;
}

enum class Ending { Reply, Failure };

constexpr int kFirstStory = 101;

class WaitingTest : public UnstartedGameTest {
protected:
    WaitingTest() {
        server.Answer("login", Data(R"({"token":"token","userId":"7"})"));
        server.Answer("register", Data(R"({"userId":"8"})"));
        ReplaceFile(dataFolder / "platform.identity", "player token");
        server.ServeFile("c1_arrival.mp4", ReadFile(Path(REELPATH_GAME_DIR) / "../videos/c1_arrival.mp4"));
        // Doubled braces are fmt escapes, so the body comes out as {"url":"..."} with the served
        // clip's address in it.
        server.Answer("resource/query", Data(fmt::format(R"({{"url":"{}"}})", server.Url("c1_arrival.mp4"))));
        options.engine.window.size = kScreenSizes[0];
        // The looks hold one call through every language and size, which takes longer than a transfer may stall or
        // a reply may take.
        options.engine.http.stallTimeout = std::chrono::minutes(2);
        options.engine.http.replyTimeout = std::chrono::minutes(2);
    }

    static std::string MarkOf(std::string_view form) { return fmt::format("{}:WaitMark/Mark", form); }

    // Shows the screen's mark in each language at each size: its words fit, and the pictures are kept.
    void ExpectTheMarkFits(std::string_view form) {
        // ASSERT leaves this helper at once, though not the test that called it, as checking the
        // words of a hidden mark would tell nothing.
        ASSERT_TRUE(game->IsShown(MarkOf(form)));
        for (const Language language : kLanguages) {
            SetLanguage(language);
            Widgets::FindForm(form).Require<UGuiForm>().SetLocalizationLanguage(language);
            ExpectLabelsFit(form, fmt::format("waiting-{}-{}", form, LanguageName(language)));
            // The mark must outlast the change of language, as the call is still held.
            EXPECT_TRUE(game->IsShown(MarkOf(form)));
        }
    }

public:
    // The steps are public because the table at namespace scope takes their addresses. The cast
    // throws if the form's data is not a Ref<ProcedureLaunch>.
    void OpenLogin() {
        Start();
        std::any_cast<Ref<ProcedureLaunch>>(Bare("LaunchForm").data)->IsVideoComplete = true;
        game->WaitForm("LoginForm");
    }
    void SignedIn() {
        Start();
        SignIn();
        Settle();
        // emplace drops any chapter data already there and leaves a single chapter with id 1.
        Model().chapterData.emplace().add_chapters()->set_id(1);
    }
    void OpenTheSettings() {
        SignedIn();
        game->Open("SettingForm");
        game->WaitForm("SettingForm");
    }

    // The sending steps return after their input without waiting for an outcome, which cannot come
    // while the call is held.
    void SignInByPassword() {
        game->Type(kAccountInput, "ann");
        game->Type(kPasswordInput, "pw");
        game->Click(kSignIn);
    }
    void Register() {
        game->Click("LoginForm:btn_register");
        game->Type("LoginForm:Register/InputName", "ann");
        game->Type("LoginForm:Register/InputPassword", "pw");
        game->Click("LoginForm:Register/btn_reg");
    }
    void SignInWithOneClick() { game->Click("LoginForm:Login/btn_platform"); }
    void EnterAStory() { game->Open("PlayForm", kFirstStory); }
    void OpenTheChapterList() { game->Open("ChapterForm"); }
    void OpenTheMap() { game->Open("StorylineForm", 1); }
    void OpenTheTitbits() {
        game->Open("MemoryForm", UserDataArray{UserData(3), UserData(CharactersInDisplayOrder().front()->Id)});
    }
    void SwitchTheVoice() { game->Click("SettingForm:Root/Toggle_man"); }
};

class Waiting : public WaitingTest, public WithParamInterface<std::tuple<Case, Ending>> {
protected:
    Waiting() {
        // The choice has to precede Start, which the reach step calls. The string_view makes this
        // compare text, not pointers.
        if (Screen().form == std::string_view("LoginForm")) UseRealForm("LoginForm");
    }

    static const Case& Screen() { return std::get<0>(GetParam()); }
    static std::string Mark() { return MarkOf(Screen().form); }
};

TEST_P(Waiting, AHeldCallShowsTheMarkAfterASecondUntilItEnds) {
    const auto& [screen, ending] = GetParam();
    (this->*screen.reach)();
    // Calls made on the way to the screen are thus answered as usual.
    const HeldReply reply = server.Hold(screen.route);
    (this->*screen.send)();
    game->WaitUntil([&] { return reply.HasArrived(); }, screen.route);
    // Reaching the screen may have used the same route, so later counts are compared with this one
    // and not with 1.
    const size_t sent = server.Requests(screen.route).size();

    // The two advances bracket the limit: no mark at 0.85 s, and the mark at 0.85 + 0.25 = 1.1 s.
    // The button is pressed again on both sides of it.
    game->Advance(0.85s);
    EXPECT_FALSE(game->IsShown(Mark()));
    if (screen.pressedAgain) game->Click(fmt::format("{}:{}", screen.form, screen.pressedAgain));
    game->Advance(0.25s);
    EXPECT_TRUE(game->IsShown(Mark()));
    if (ending == Ending::Reply) {
        // Both endings look the same up to here, so one picture per screen is enough.
        KeepScreenshot(game->Screenshot(), fmt::format("waiting-{}", screen.name));
    }
    if (screen.pressedAgain) game->Click(fmt::format("{}:{}", screen.form, screen.pressedAgain));
    EXPECT_EQ(server.Requests(screen.route).size(), sent);

    if (ending == Ending::Reply) {
        reply.Release();
    } else {
        reply.Release({.status = 500});
    }
    Settle();
    EXPECT_FALSE(game->IsShown(Mark()));
    if (ending == Ending::Failure) {
        EXPECT_THAT(game->Toasts(), Not(IsEmpty()));
        // Exactly one logged failure is expected, so a second failed call would show here.
        EXPECT_EQ(log.Take("code:500"), 1);
    }
}

// Entering a story sends both start_story and resource/query, so two rows share the same steps and
// differ in the call they hold. Rows that stop after the send step leave pressedAgain null.
const Case kScreens[] = {
    {"sign-in", "auth/login", "LoginForm", &WaitingTest::OpenLogin, &WaitingTest::SignInByPassword, "btn_login"},
    {"registration", "user/register", "LoginForm", &WaitingTest::OpenLogin, &WaitingTest::Register, "Register/btn_reg"},
    {"one-click", "auth/login", "LoginForm", &WaitingTest::OpenLogin, &WaitingTest::SignInWithOneClick,
     "Login/btn_platform"},
    {"story-entry", "start_story", "PlayForm", &WaitingTest::SignedIn, &WaitingTest::EnterAStory},
    {"clip-query", "resource/query", "PlayForm", &WaitingTest::SignedIn, &WaitingTest::EnterAStory},
    {"chapter-list", "get_favor", "ChapterForm", &WaitingTest::SignedIn, &WaitingTest::OpenTheChapterList},
    {"story-map", "get_unlock_chapter", "StorylineForm", &WaitingTest::SignedIn, &WaitingTest::OpenTheMap},
    {"collection", "list_titbit", "MemoryForm", &WaitingTest::SignedIn, &WaitingTest::OpenTheTitbits},
    {"settings", "report/manage", "SettingForm", &WaitingTest::OpenTheSettings, &WaitingTest::SwitchTheVoice,
     "Root/Toggle_man"},
};

INSTANTIATE_TEST_SUITE_P(Screens, Waiting, Combine(ValuesIn(kScreens), Values(Ending::Reply, Ending::Failure)),
                         [](const auto& info) {
                             // GoogleTest allows no hyphen in a test name, so "sign-in" with a
                             // reply becomes "signinReply".
                             std::string name = std::get<0>(info.param).name;
                             std::erase(name, '-');
                             return name + (std::get<1>(info.param) == Ending::Reply ? "Reply" : "Failure");
                         });

TEST_F(WaitingTest, TheSignInScreensMarkReadsInEveryLanguageAndSize) {
    // The parameterised fixture's constructor does not run here, so the real form is requested by
    // hand, before the game starts.
    UseRealForm("LoginForm");
    OpenLogin();
    const HeldReply reply = server.Hold("auth/login");
    SignInByPassword();
    game->Advance(1.2s);
    ExpectTheMarkFits("LoginForm");
    reply.Release();
    game->WaitForm("MenuForm");
}

TEST_F(WaitingTest, ThePlayScreensMarkReadsInEveryLanguageAndSize) {
    SignedIn();
    const HeldReply reply = server.Hold("start_story");
    EnterAStory();
    game->Advance(1.2s);
    ExpectTheMarkFits("PlayForm");
    reply.Release();
    // The clip starting shows that the released call let the story go on.
    game->WaitClip("c1_arrival");
    EXPECT_FALSE(game->IsShown(MarkOf("PlayForm")));
}

}  // namespace
}  // namespace reelpath
