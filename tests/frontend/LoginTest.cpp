// The sign-in screen and the publisher's one-click sign-in, by real clicks and keys.
#include <thread>

#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/AssetUtility.h"
#include "core/procedure/ProcedureLaunch.h"
#include "core/text/LocalizationExtension.h"
#include "core/toast/ToastManager.h"
#include "engine/input/SimulatedInput.h"
#include "engine/system/Background.h"
#include "engine/system/Window.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "frontend/login/AccountRules.h"
#include "frontend/publisher/PublisherSdk.h"
#include "frontend/publisher/QavlUserListenerProxyCustom.h"
#include "support/GameTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;
using LocalizationExtension::LoadLanguage;
using nlohmann::json;

// Paths within the login screen: Submit and Typed put "LoginForm:" in front. kSignIn,
// kAccountInput and kPasswordInput go to the game as they are and must not be passed to those two.
constexpr char kLoginButton[] = "btn_login";
constexpr char kOneClick[] = "Login/btn_platform";
constexpr char kAccountField[] = "Login/InputAccount";
constexpr char kPasswordField[] = "Login/InputPassword";
// The word id of the toast that follows a successful registration, for LoadLanguage.
constexpr int kAccountMade = 1130;

// Sets an environment variable for as long as it lives.
class Variable {
public:
    // Copies the old value into a string before setenv, which may overwrite what getenv points to.
    // The name is kept as a bare pointer, so it must outlive the object; the callers pass
    // literals.
    Variable(const char* name, const std::string& value) : name_(name) {
        if (const char* before = getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was set but empty is put back as empty; one that did not exist is removed
    // again.
    ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

// A session bus that takes connections and never says a word, so that the keyring is asked and keeps quiet. It
// fails every caller when it ends.
class SilentBus {
public:
    explicit SilentBus(const Path& path) : address_("unix:path=" + path.string()) {
        sockaddr_un address{AF_UNIX, {}};
        // string::copy writes no terminating zero. The address starts out zeroed and the last byte
        // is left alone, so the path ends properly; a path longer than the field would be cut
        // short.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Nothing calls accept. The kernel completes connections into the backlog by itself, so a
        // caller connects and then waits for a reply that does not come.
        EXPECT_EQ(listen(socket_, 4), 0);
    }
    ~SilentBus() { close(socket_); }

    const std::string& Address() const { return address_; }

private:
    std::string address_;
    // Opened by its initialiser, so it exists by the time the constructor's body binds it.
    int socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
};

// Tests of the real login screen. Most use the scripted server with the two default answers set
// here, in which a login gives user 7 and a registration user 8; some replace them or turn to the
// local server.
class LoginTest : public UnstartedGameTest {
protected:
    LoginTest() {
        UseRealForm("LoginForm");
        options.engine.window.size = {1280, 720};
        server.Answer("login", Data(R"({"token":"token","userId":"7"})"));
        server.Answer("register", Data(R"({"userId":"8"})"));
    }

    // Starts the game anew and goes past the intro.
    void OpenLogin() {
        Start();
        EndIntro();
    }
    void EndIntro() {
        // Ends the bare intro by setting its procedure's flag, so no video has to play. It needs
        // the launch form to be the bare one.
        std::any_cast<Ref<ProcedureLaunch>>(Bare("LaunchForm").data)->IsVideoComplete = true;
        game->WaitForm("LoginForm");
    }

    // A keyring in a file. libsecret keeps the first that it opens for the whole process, and the data folder sets
    // the scope, so one file serves all tests of a process.
    void UseKeyring() {
        static const TemporaryFolder folder;
        // To be called before the login screen opens, since that is when the saved account is
        // asked for. The variables stay set until the test object goes.
        keyring_.emplace_back("SECRET_BACKEND", "file");
        keyring_.emplace_back("SECRET_FILE_TEST_PATH", (folder / "test.keyring").string());
        keyring_.emplace_back("SECRET_FILE_TEST_PASSWORD", "for tests");
    }

    // Until the keyring and the server have answered.
    void AwaitWorkers() {
        // The frames after the wait let finished work reach the screen. Without them an empty
        // field could mean "not yet filled" rather than "nothing saved".
        game->WaitUntil([] { return !Background::Get().IsBusy(); }, "the keyring");
        game->Step(2);
    }

    // Types into the fields of the login screen, clicks, and gives the toasts that this brings.
    std::vector<std::string> Submit(std::initializer_list<std::pair<const char*, const char*>> fields,
                                    const char* button) {
        // Fields that are not listed keep their text. Many tests rely on this and pass an empty
        // list to send again what is already there.
        for (const auto& [field, text] : fields) game->Type(fmt::format("LoginForm:{}", field), text);
        game->Click(fmt::format("LoginForm:{}", button));
        // The platform answers in later frames, and only then is the server asked.
        Settle();
        // The first Settle covers what the click itself asked for, these frames the platform's
        // answer, and the second Settle the request that follows from that answer.
        game->Step(3);
        Settle();
        return game->Toasts();
    }

    static std::string Typed(std::string_view field) {
        // The path leads to a label inside the field, so the input is looked up among its parents.
        // Its Text() is what was typed, while the label of a password field shows something else.
        return Widgets::Find(fmt::format("LoginForm:{}", field)).GetInParents<TextInput>()->Text();
    }

    // What the password sign-ins sent, as "name/password".
    std::vector<std::string> SentAccounts() const {
        std::vector<std::string> sent;
        for (const ServerRequest& request : server.Requests("login")) {
            // A body without "userPassword" falls back to an empty object and gives "/", so a
            // sign-in of another kind still shows up in the list.
            // {"username":"ann","password":"first"} in it gives "ann/first".
            const json user = json::parse(request.body).value("userPassword", json::object());
            sent.push_back(fmt::format("{}/{}", user.value("username", ""), user.value("password", "")));
        }
        return sent;
    }

private:
    // A list builds each Variable in place and does not move it later. A copied Variable would
    // reset the environment as soon as the copy was destroyed.
    std::list<Variable> keyring_;
};

TEST_F(LoginTest, EmptyOrMalformedFieldsAreToldInThePlayersLanguageAndSendNothing) {
    OpenLogin();
    SetLanguage(Language::ChineseSimplified);
    EXPECT_THAT(Submit({}, kLoginButton), ElementsAre("账号为空！"));
    // The account is checked before the password: with both empty the toast was about the account,
    // and once "ann" is there it is about the password.
    EXPECT_THAT(Submit({{kAccountField, "ann"}}, kLoginButton), ElementsAre("密码为空！"));

    game->Click("LoginForm:btn_register");
    // Name and password are filled in, which leaves the phone number as the one thing to refuse.
    const auto registering = [&](const char* phone) {
        return Submit({{"Register/InputName", "ann"}, {"Register/InputPassword", "pw"}, {"Register/InputPhone", phone}},
                      "Register/btn_reg");
    };
    // Eleven digits, but the first is a 2.
    EXPECT_THAT(registering("23800000000"), ElementsAre("手机号码格式不正确！"));

    game->Click("LoginForm:btn_change");
    const auto changing = [&](const char* oldPassword, const char* newPassword) {
        return Submit({{"ChangePsd/InputName", "ann"},
                       {"ChangePsd/InputPassword_Old", oldPassword},
                       {"ChangePsd/InputPassword_New", newPassword}},
                      "ChangePsd/btn_psd");
    };
    // The new password would pass the rule, so the toast can only be about the empty old one.
    EXPECT_THAT(changing("", "Abcdef1_"), ElementsAre("密码为空！"));
    // Eight characters with capital, small letter and digit, but no special character.
    EXPECT_THAT(changing("old", "Abcdefg1"), ElementsAre("密码至少8位以上,必须包含大小写数字特殊字符！"));
    EXPECT_THAT(server.Requests(), IsEmpty());

    SetLanguage(Language::Japanese);
    // An empty new password is told the rule for passwords, not that a password is missing.
    EXPECT_THAT(changing("old", ""),
                ElementsAre("パスワードは8文字以上で、英大文字・英小文字・数字・記号を含めてください"));
    SetLanguage(Language::English);
    game->Click("LoginForm:btn_back");
    // Typing the empty text clears the "ann" left from the start of the test.
    EXPECT_THAT(Submit({{kAccountField, ""}}, kLoginButton), ElementsAre("Please enter an account name"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

// The client's table of codes has none for the local server's refusals of an account (1001 to 1003), so the toast
// carries the server's own message.
TEST_F(LoginTest, TheServersRefusalsAreToldWithItsMessage) {
    UseLocalServer();
    // Two words, so the client accepts the file and sends it; it is the local server that refuses
    // the identity, with 1003 below.
    ReplaceFile(dataFolder / "platform.identity", "player 0123");
    OpenLogin();
    const auto told = [](int code, std::string_view message) {
        return ElementsAre(fmt::format("error:{} code:{}", message, code));
    };
    // No account exists yet: an unknown name gets the same answer as a wrong password.
    EXPECT_THAT(Submit({{kAccountField, "ann"}, {kPasswordField, "secret"}}, kLoginButton),
                told(1001, "Wrong account name or password"));
    game->Click("LoginForm:btn_register");
    EXPECT_THAT(Submit({{"Register/InputName", "ann"}, {"Register/InputPassword", "secret"}}, "Register/btn_reg"),
                ElementsAre(LoadLanguage(kAccountMade)));
    // A registration ends on the sign-in panel with btn_register hidden; btn_back brings that
    // button back.
    game->Click("LoginForm:btn_back");
    game->Click("LoginForm:btn_register");
    // The panel still holds "ann" and "secret", so the empty list registers the same account a
    // second time.
    EXPECT_THAT(Submit({}, "Register/btn_reg"), told(1002, "That account name is taken"));
    game->Click("LoginForm:btn_back");
    EXPECT_THAT(Submit({}, kOneClick), told(1003, "The platform's sign-in is not valid"));
    EXPECT_EQ(game->Forms(), std::vector<std::string>{"LoginForm"});
}

// The local server refuses an account's sign-ins for a while after five wrong passwords, the right one included.
TEST_F(LoginTest, AfterTooManyWrongPasswordsThePlayerIsToldToWaitAndMaySignInLater) {
    UseLocalServer();
    OpenLogin();
    game->Click("LoginForm:btn_register");
    Submit({{"Register/InputName", "ann"}, {"Register/InputPassword", "secret"}}, "Register/btn_reg");
    // Each of the five guesses is still answered with 1001. The sixth try below, with the right
    // password, is the first to be turned away with 429, which the client tells with its word 159.
    for (int i = 0; i < 5; ++i) {
        EXPECT_THAT(Submit({{kAccountField, "ann"}, {kPasswordField, "guess"}}, kLoginButton),
                    ElementsAre("error:Wrong account name or password code:1001"));
    }
    EXPECT_THAT(Submit({{kPasswordField, "secret"}}, kLoginButton), ElementsAre(LoadLanguage(159)));
    KeepScreenshot(game->Screenshot(), "LoginForm-TooManyTries");
    EXPECT_EQ(log.Take(" code:429 url:https://localhost"), 1);
    EXPECT_EQ(game->Forms(), std::vector<std::string>{"LoginForm"});
    EXPECT_EQ(Model().token, "");

    // As long as the server's Retry-After said, in real time.
    std::this_thread::sleep_for(10s);
    // Nothing is typed: the fields still hold "ann" and the right password, so the same sign-in
    // that was refused now goes through.
    EXPECT_THAT(Submit({}, kLoginButton), IsEmpty());
    game->WaitForm("MenuForm");
}

// With the fault of each step the sign-in at the end fails.
TEST_F(LoginTest, APlayerRegistersChangesThePasswordAndSignsIn) {
    UseLocalServer();
    OpenLogin();
    KeepScreenshot(game->Screenshot(), "LoginForm");
    // Puts the later password into the login field before the account exists, which sets up the
    // case described at the password change below.
    game->Type(kPasswordInput, "Secret-30");
    game->Click("LoginForm:btn_register");
    EXPECT_THAT(
        Submit({{"Register/InputName", "ann"}, {"Register/InputPassword", "secret"}, {"Register/InputPhone", "12"}},
               "Register/btn_reg"),
        ElementsAre("That phone number isn't valid"));
    // Only the phone is typed again; the refused attempt has left name and password in their
    // fields.
    EXPECT_THAT(Submit({{"Register/InputPhone", "13800000000"}}, "Register/btn_reg"),
                ElementsAre("Account created. Sign in to play."));
    EXPECT_TRUE(game->IsShown(kSignIn) && !game->IsShown("LoginForm:btn_register"));

    // The login field shows the new password already, and so tells no handler when it is given it.
    game->Click("LoginForm:btn_change");
    EXPECT_THAT(Submit({{"ChangePsd/InputName", "ann"},
                        {"ChangePsd/InputPassword_Old", "secret"},
                        {"ChangePsd/InputPassword_New", "Secret-30"}},
                       "ChangePsd/btn_psd"),
                IsEmpty());
    // Nobody typed into this field: the change of password filled in the account, and the next
    // click signs in with it and the new password.
    EXPECT_EQ(Typed(kAccountField), "ann");
    EXPECT_THAT(Submit({}, kLoginButton), IsEmpty());
    game->WaitForm("MenuForm");
    // Without its first letter the search finds the password whichever way its S is written.
    // Neither the log nor the preferences may hold it.
    EXPECT_EQ(log.Take("ecret-30"), 0);
    EXPECT_THAT(ReadFile(dataFolder / "preferences.json"), Not(HasSubstr("ecret-30")));
}

TEST_F(LoginTest, ASignInAfterRegisteringUsesTheNewAccountWhateverTheFieldsShow) {
    OpenLogin();
    game->Type(kAccountInput, "old name");
    game->Click("LoginForm:btn_register");
    Submit({{"Register/InputName", "new name"}, {"Register/InputPassword", "new password"}}, "Register/btn_reg");
    // The field had text, so registering leaves it alone, and the screen now shows one account
    // while it will send another.
    EXPECT_EQ(Typed(kAccountField), "old name");
    game->Click(kSignIn);
    game->WaitForm("MenuForm");
    EXPECT_THAT(SentAccounts(), ElementsAre("new name/new password"));
}

// "Play with one click" stands where "Create account" stood, and would sign in with the platform's player.
TEST_F(LoginTest, AfterRegisteringTheClickMeantForCreateAccountSignsNobodyIn) {
    ReplaceFile(dataFolder / "platform.identity", "player token");
    server.Answer("register", Data(R"({"userId":"8"})"));
    const std::string oneClick = fmt::format("LoginForm:{}", kOneClick);
    // Gives the spot of the "Create account" button on the screen. It has to be measured before
    // the registration, since the panel is gone afterwards and the spot then belongs to the
    // one-click button.
    const auto startRegistering = [&] {
        OpenLogin();
        game->Click("LoginForm:btn_register");
        game->Type("LoginForm:Register/InputName", "ann");
        game->Type("LoginForm:Register/InputPassword", "pw");
        return Widgets::PointToReach("LoginForm:Register/btn_reg");
    };

    // A press that began on "Create account" while its reply was on the way.
    Vec2 spot = startRegistering();
    // Held before the click, so that the reply cannot come before the press below has been made.
    const HeldReply reply = server.Hold("register");
    game->Click("LoginForm:Register/btn_reg");
    game->WaitUntil([&] { return reply.HasArrived(); }, "the registration");
    // The press goes down on the old button and comes up after the panels have changed. A click
    // needs both on the same button, so the release must not set off the one-click sign-in.
    SimulatedInput::Press(spot);
    game->Step();
    reply.Release();
    game->WaitUntil([&] { return game->IsShown(oneClick); }, "the sign-in panel");
    SimulatedInput::Release(spot);
    game->Step(2);
    EXPECT_THAT(game->Toasts(), ElementsAre("Account created. Sign in to play."));

    // The second click of a double click.
    spot = startRegistering();
    SetLanguage(Language::Japanese);
    // SetLanguage changes the words of later toasts, while the labels of the open form need this
    // call of their own.
    Widgets::FindForm("LoginForm").Require<UGuiForm>().SetLocalizationLanguage(Language::Japanese);
    game->Click("LoginForm:Register/btn_reg");
    game->WaitUntil([&] { return game->IsShown(oneClick); }, "the sign-in panel");
    // Strikes in the moment the sign-in panel appears, when the one-click button already lies at
    // this spot but must not react yet.
    game->ClickAt(spot);
    game->Advance(0.2s);
    KeepScreenshot(game->Screenshot(), "LoginForm-registered-Japanese");
    Settle();
    EXPECT_THAT(game->Toasts(), ElementsAre("アカウントを作成しました。ログインして始めましょう。"));
    EXPECT_THAT(server.Requests("login"), IsEmpty());
    EXPECT_EQ(game->Forms(), std::vector<std::string>{"LoginForm"});

    // A moment later the button is the player's.
    game->Advance(0.5s);
    // The same spot as before, about 0.7 seconds after the panel came, now signs in. The single
    // login request counted at the end is this one, over both runs of the game.
    game->ClickAt(spot);
    game->WaitForm("MenuForm");
    EXPECT_THAT(server.Requests("login"), SizeIs(1));
}

TEST_F(LoginTest, TheSavedAccountIsTheOneSentAndFillsTheFieldsNextTime) {
    UseKeyring();
    OpenLogin();
    const HeldReply reply = server.Hold("login");
    game->Type(kAccountInput, "ann");
    game->Type(kPasswordInput, "first");
    game->Click(kSignIn);
    game->WaitUntil([&] { return reply.HasArrived(); }, "the sign-in");
    // The fields change while the sign-in with "ann" is on its way. What gets saved must be the
    // account that was sent, not what the fields hold when the reply comes.
    game->Type(kAccountInput, "bob");
    game->Type(kPasswordInput, "second");
    reply.Release();
    game->WaitForm("MenuForm");

    OpenLogin();
    game->WaitUntil([] { return Typed(kAccountField) == "ann"; }, "the saved account");
    EXPECT_EQ(Typed(kPasswordField), "first");
    // The field holds the password but its label does not show it.
    EXPECT_NE(game->Text(kPasswordInput), "first");
    game->Click(kSignIn);
    game->WaitForm("MenuForm");
    // The first entry is the typed sign-in, the second comes from the fields as the keyring filled
    // them.
    EXPECT_THAT(SentAccounts(), ElementsAre("ann/first", "ann/first"));
}

TEST_F(LoginTest, AnUnreadableReplyStoresNothingAndSignsNobodyIn) {
    UseKeyring();
    // The token is a number instead of a text, so the reply is JSON but cannot be read as a
    // sign-in.
    server.Answer("login", Data(R"({"token":7,"userId":"7"})"));
    OpenLogin();
    EXPECT_THAT(Submit({{kAccountField, "ann"}, {kPasswordField, "first"}}, kLoginButton),
                ElementsAre(LoadLanguage(146)));
    EXPECT_EQ(log.Take("token is not a text"), 1);
    EXPECT_EQ(Model().token, "");

    OpenLogin();
    // The field is empty at first in any case; only after the keyring has answered does this show
    // that nothing was saved.
    AwaitWorkers();
    EXPECT_EQ(Typed(kAccountField), "");
    EXPECT_EQ(game->Forms(), std::vector<std::string>{"LoginForm"});
}

// Whatever keeps the server from signing the player in, the toast tells what it was, and the screen stays as it was.
TEST_F(LoginTest, AFailedSignInSaysWhyAndStaysOnItsPanel) {
    // A message of 1,048,576 letters, of which the toast is to show the first 100 and an ellipsis.
    const std::string longMessage = fmt::format(R"({{"code":1001,"message":"{}"}})", std::string(1 << 20, 'w'));
    const std::function<void()> none = [] {};
    // The toast is the word of that id, or else the text.
    const struct {
        std::string name;
        // Runs after the answers are set and before the game starts. The end of the loop undoes
        // both kinds of fault by listening again and restoring the certificate file.
        std::function<void()> fault;
        ServerReply reply;
        const char* button;
        int word;
        // A piece of the log that must appear exactly once in the case.
        std::string logged;
        std::string text = {};
    } cases[] = {
        {"untrusted", [&] { options.engine.http.caFile.clear(); }, {}, kLoginButton, 144, "--ca-file"},
        {"closed", [&] { server.Refuse(); }, {}, kLoginButton, 145, " code:0 url:https://localhost"},
        {"garbage", none, {.body = "<html>\x01\xfe not json"}, kLoginButton, 146, "Post返回数据异常!"},
        {"long message",
         none,
         {.body = longMessage},
         kLoginButton,
         0,
         "with the code 1001",
         fmt::format("error:{}… code:1001", std::string(100, 'w'))},
        {"no token", none, Data("{}"), kLoginButton, 147, "signs nobody in: the reply has no token"},
        {"no data", none, Code(0), kLoginButton, 147, "signs nobody in: the reply has no data"},
        {"one-click", none, Data(R"({"token":"","userId":"7"})"), kOneClick, 147, "has no token"},
        {"registration", none, Data(R"({"userId":""})"), "Register/btn_reg", 147, "has no user id"},
    };
    ReplaceFile(dataFolder / "platform.identity", "player token");
    for (const auto& [name, fault, reply, button, word, logged, text] : cases) {
        SCOPED_TRACE(name);
        const bool registering = button == std::string_view("Register/btn_reg");
        // Both requests get the reply, since a case sends only one of them, depending on its
        // button.
        server.Answer("login", reply);
        server.Answer("register", reply);
        fault();
        OpenLogin();
        if (registering) game->Click("LoginForm:btn_register");
        EXPECT_THAT(Submit({{registering ? "Register/InputName" : kAccountField, "ann"},
                            {registering ? "Register/InputPassword" : kPasswordField, "pw"}},
                           button),
                    ElementsAre(word ? LoadLanguage(word) : text));
        EXPECT_EQ(log.Take(logged), 1);
        // Takes away the failed request's line that a case may leave besides. Otherwise it would
        // count in the "closed" case, which looks for such a line itself.
        log.Take(" url:https://localhost");

        // Still where the player was, with nobody signed in, and the toast within the screen.
        EXPECT_EQ(game->Forms(), std::vector<std::string>{"LoginForm"});
        EXPECT_TRUE(game->IsShown(registering ? "LoginForm:Register/btn_reg" : kSignIn));
        // Joined, the two are empty only if both are.
        EXPECT_EQ(Model().token + Model().user_id, "");
        for (const SceneObject* shown : ToastManager::Instance().Object().Children()) {
            if (!shown->IsActive()) continue;
            const Box box = Widgets::ScreenBox(shown->Find("Background"));
            EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= 1280 && box.max.y <= 720);
        }
        server.Listen();
        options.engine.http.caFile = server.CertificateFile();
    }
    // One case of the eight registers, and it asked the server once.
    EXPECT_THAT(server.Requests("register"), SizeIs(1));
}

// A second press of one button sends nothing while its sign-in is under way, but the other way in may race it.
TEST_F(LoginTest, OnlyTheFirstSignInReplyCounts) {
    ReplaceFile(dataFolder / "platform.identity", "player token");
    OpenLogin();
    // Two holds, so that both sign-ins are under way at the same time.
    const HeldReply first = server.Hold("login");
    const HeldReply second = server.Hold("login");
    game->Type(kAccountInput, "ann");
    game->Type(kPasswordInput, "pw");
    game->Click(kSignIn);
    game->Click(fmt::format("LoginForm:{}", kOneClick));
    game->WaitUntil([&] { return second.HasArrived(); }, "the second sign-in");
    // Both answers are waiting when the next frame begins, and their callbacks come in that one frame, in either order.
    first.Release();
    // This answer differs from the first in token and in user, so a mixture such as "token/8"
    // would match neither of the pairs allowed below.
    second.Release(Data(R"({"token":"other","userId":"8"})"));
    std::this_thread::sleep_for(300ms);
    game->WaitForm("MenuForm");
    Settle();
    EXPECT_THAT(Model().token + "/" + Model().user_id, AnyOf("token/7", "other/8"));
    // The launch is reported on signing in, so a second reply that was also acted on would show as
    // a second report.
    EXPECT_THAT(server.Requests("report/manage"),
                Contains(Field(&ServerRequest::body, HasSubstr("app_launch"))).Times(1));
}

TEST_F(LoginTest, AnAccountLeftInTheClearMovesIntoTheKeyring) {
    UseKeyring();
    ReplaceFile(dataFolder / "preferences.json", R"({"VorbelAccount": "ann", "VorbelPassword": "first"})");
    // The first run finds the account in the preferences and takes it out of them. The second can
    // then have it from nowhere but the keyring.
    for (int run = 0; run < 2; ++run) {
        OpenLogin();
        game->WaitUntil([] { return Typed(kAccountField) == "ann"; }, "the saved account");
        EXPECT_EQ(Typed(kPasswordField), "first");
        EXPECT_THAT(ReadFile(dataFolder / "preferences.json"), Not(HasSubstr("ann")));
    }
}

TEST_F(LoginTest, ASlowKeyringLeavesTypingAlone) {
    ReplaceFile(dataFolder / "preferences.json", R"({"VorbelAccount": "ann", "VorbelPassword": "first"})");
    // Start and EndIntro are called apart, unlike in OpenLogin, so that the silent bus can be put
    // in place between them.
    Start();
    // Only the login screen asks the keyring. The window would wait for the bus too.
    std::optional<SilentBus> bus(dataFolder / "bus");
    const Variable viaBus("DBUS_SESSION_BUS_ADDRESS", bus->Address());
    EndIntro();
    game->Type(kAccountInput, "bob");
    // Closing the socket fails the waiting keyring request, which lets the background work come to
    // its end.
    bus.reset();
    AwaitWorkers();
    // The saved account arrives after the player has typed. It must neither replace "bob" nor put
    // the password "first" beside a name it does not belong to.
    EXPECT_EQ(Typed(kAccountField), "bob");
    EXPECT_EQ(Typed(kPasswordField), "");
    // Takes the keyring's complaint out of the log; how often it came does not matter here.
    log.Take("keyring");
}

TEST_F(LoginTest, WithoutAUsableIdentityTheOneClickButtonSaysWhyAndAccountsStillWork) {
    OpenLogin();
    EXPECT_THAT(Submit({}, kOneClick), ElementsAre(HasSubstr("no one-click identity")));
    EXPECT_EQ(log.Take("platform.identity is missing"), 1);
    // The game is not restarted, so the file is read at each click. One word leaves the access
    // token missing, which the log tells apart from a missing file.
    ReplaceFile(dataFolder / "platform.identity", "one-word");
    EXPECT_THAT(Submit({}, kOneClick), ElementsAre(HasSubstr("no one-click identity")));
    EXPECT_EQ(log.Take("does not hold a user id and an access token"), 1);
    EXPECT_THAT(server.Requests("login"), IsEmpty());

    EXPECT_THAT(Submit({{kAccountField, "ann"}, {kPasswordField, "pw"}}, kLoginButton), IsEmpty());
    game->WaitForm("MenuForm");
}

TEST_F(LoginTest, AGameKeyThatIsNotFiveDigitsIsNamed) {
    const Path config = AssetUtility::GetConfigAsset("BuildConfig");
    std::string settings = ReadFile(REELPATH_GAME_DIR / config);
    const size_t key = settings.find("\t30030\n");
    // Stops the test if the config no longer has this key. The insertion below counts from its
    // position and would otherwise land somewhere else.
    ASSERT_NE(key, std::string::npos);
    // Puts a 1 behind the tab, so that 30030 becomes 130030, with six digits. The rest of the
    // config stays as the game has it.
    gameFolder.Write(config, settings.insert(key + 1, "1"));
    ReplaceFile(dataFolder / "platform.identity", "player token");
    OpenLogin();
    EXPECT_THAT(Submit({}, kOneClick), ElementsAre(HasSubstr("not set up for this game")));
    EXPECT_EQ(log.Take("the game's key is not five digits"), 1);
}

TEST_F(LoginTest, ABuildWithoutAGameKeySignsInWithAnAccountButNotWithOneClick) {
    gameFolder.Write(AssetUtility::GetConfigAsset("BuildConfig"), "\tGameVersion\t\t1.0.0\n\tInternalVersion\t\t1\n");
    ReplaceFile(dataFolder / "platform.identity", "player token");
    OpenLogin();
    EXPECT_THAT(Submit({}, kOneClick), ElementsAre(HasSubstr("not set up for this game")));
    // A missing key is logged twice over: once as missing from the config, then as not being five
    // digits, like a key of the wrong length.
    EXPECT_EQ(log.Take("The build config has no \"GameKey\"."), 1);
    EXPECT_EQ(log.Take("the game's key is not five digits"), 1);

    EXPECT_THAT(Submit({{kAccountField, "ann"}, {kPasswordField, "pw"}}, kLoginButton), IsEmpty());
    game->WaitForm("MenuForm");
}

TEST_F(LoginTest, AOneClickSignInLeavesTheSavedAccountAlone) {
    UseKeyring();
    UseLocalServer();
    MakePlatformIdentity();
    OpenLogin();
    // The account fields hold text, but the one-click button does not use it, and the next run
    // must not find it saved.
    EXPECT_THAT(Submit({{kAccountField, "typed"}, {kPasswordField, "typed"}}, kOneClick), IsEmpty());
    game->WaitForm("MenuForm");
    EXPECT_FALSE(Model().user_id.empty());

    OpenLogin();
    AwaitWorkers();
    EXPECT_EQ(Typed(kAccountField), "");
}

// The glue under a bare login screen, which sets no callbacks of its own.
TEST_F(LoginTest, TheGlueForwardsOnlyWhatTheLoginScreenAskedFor) {
    // Takes the place of the real form chosen in the constructor. The real one would set callbacks
    // on the glue and so hide what happens without them.
    UseBareForm("LoginForm");
    ReplaceFile(dataFolder / "platform.identity", "player token");
    OpenLogin();
    auto& glue = QavlUserListenerProxyCustom::Instance();
    std::vector<std::string> seen;
    glue.onInitCallback = [&](int code, const std::string& message) {
        seen.push_back(fmt::format("{} {}", code, message));
    };
    glue.InitSDK();
    game->Step();
    // No login callback is set yet, so this sign-in must pass without a trace: the list below
    // holds the initialisation alone.
    glue.DoLogin();
    game->Step();
    EXPECT_THAT(seen, ElementsAre("0 初始化成功"));

    glue.onLoginCallback = [&](int code, const std::any& result) {
        seen.push_back(fmt::format("{} {}", code, std::any_cast<PlatformUser>(result).uid));
    };
    // The user id reported is the first word of the file as it is at the time of the sign-in, not
    // as it was at InitSDK.
    ReplaceFile(dataFolder / "platform.identity", "someone-else token");
    glue.DoLogin();
    game->Step();
    EXPECT_THAT(seen, ElementsAre("0 初始化成功", "0 someone-else"));
}

// The tab of the change-password panel names what the panel does, not one of its fields. Registration sends a phone
// number with the country code 86, and the rule under the field says so rather than taking those numbers for all.
TEST_F(LoginTest, TheChangeTabAndThePhoneRuleSayWhatTheyMeanInEveryLanguage) {
    OpenLogin();
    auto& form = Widgets::FindForm("LoginForm").Require<UGuiForm>();
    const auto text = [](std::string_view label) {
        return Widgets::Find(fmt::format("LoginForm:{}", label)).Require<Label>().Text();
    };
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageName(language));
        SetLanguage(language);
        form.SetLocalizationLanguage(language);
        // Compares the tab with the hints of all three password fields, in each language.
        for (const char* field : {"Login/InputPassword", "ChangePsd/InputPassword_Old", "ChangePsd/InputPassword_New"})
            EXPECT_NE(text("btn_change/Label"), text(fmt::format("{}/Line/Placeholder", field))) << field;
        EXPECT_THAT(text("Register/Rule"), HasSubstr("+86"));
    }
}

TEST_F(LoginTest, ThePanelsAndToastsFitInEveryLanguageAndSize) {
    OpenLogin();
    // The last size is the narrowest and has the squarest shape; the toasts are checked at that
    // one alone.
    const PixelSize sizes[] = {{1280, 720}, {1920, 1080}, {2436, 1125}, {1024, 768}};
    // Each panel with the button that opens it. ChangePsd comes last, and the toast part below
    // types into it without opening it again.
    const std::pair<const char*, const char*> panels[] = {
        {"Login", "btn_back"}, {"Register", "btn_register"}, {"ChangePsd", "btn_change"}};
    auto& form = Widgets::FindForm("LoginForm").Require<UGuiForm>();
    const auto expectFit = [](const SceneObject& root) {
        for (const Label* label : root.GetAllInTree<Label>()) {
            // An empty field's own label is empty; its hint shows instead.
            if (!label->IsRunning() || (label->Object().Name() == "Text" && label->Text().empty())) continue;
            // An empty label fails as well as one that is too long, so a word missing in one
            // language is found here too.
            EXPECT_FALSE(label->Text().empty() || label->Overflows()) << label->Object().Path();
        }
    };
    for (const PixelSize size : sizes) {
        Window::Get().SetWindowed(size);
        game->Step(2);
        for (const Language language : kLanguages) {
            SetLanguage(language);
            form.SetLocalizationLanguage(language);
            const std::string look = fmt::format("{}-{}x{}", LanguageName(language), size.x, size.y);
            SCOPED_TRACE(look);
            for (const auto& [panel, tab] : panels) {
                game->Click(fmt::format("LoginForm:{}", tab));
                expectFit(form.Object());
                KeepScreenshot(game->Screenshot(), fmt::format("LoginForm-{}-{}", panel, look));
            }
            if (size != sizes[3]) continue;

            // The longest toasts, one at a time.
            game->Type("LoginForm:ChangePsd/InputName", "ann");
            game->Type("LoginForm:ChangePsd/InputPassword_Old", "secret");
            // The new password was left empty, so the first button brings the toast with the
            // password rule. btn_back then only leads to the sign-in panel, where the one-click
            // button is, and brings no toast to check.
            for (const std::string_view button : {"ChangePsd/btn_psd", "btn_back", kOneClick}) {
                game->Click(fmt::format("LoginForm:{}", button));
                if (button == "btn_back") continue;
                // Gives the toast time to come in before it is measured. The two seconds at the
                // end let it go again, so that the next one is counted alone.
                game->Advance(0.4s);
                const SceneObject& toasts = ToastManager::Instance().Object();
                expectFit(toasts);
                for (const SceneObject* toast : toasts.Children()) {
                    if (!toast->IsActive()) continue;
                    const Box box = Widgets::ScreenBox(toast->Find("Background"));
                    EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= size.x && box.max.y <= size.y);
                }
                EXPECT_THAT(game->Toasts(), SizeIs(1));
                KeepScreenshot(game->Screenshot(), fmt::format("LoginForm-toast-{}-{}",
                                                               button == kOneClick ? "platform" : "password", look));
                game->Advance(2s);
            }
        }
    }
    // The one-click button is pressed once for each language, as the toasts are tried at a single
    // size.
    EXPECT_EQ(log.Take("platform.identity is missing"), std::size(kLanguages));
}

TEST(AccountRulesTest, APhoneIsAOneAndTenDigitsAndANewPasswordNeedsFourKindsOfCharacter) {
    for (const char* phone : {"13800000000", "19999999999"}) EXPECT_TRUE(AccountRules::IsPhoneNumber(phone)) << phone;
    // In order: empty, a wrong first digit, ten digits, twelve digits, a letter at the end, and a
    // full-width 1 in front, which is not the ASCII digit.
    for (const char* phone : {"", "23800000000", "1380000000", "138000000001", "1380000000a", "１3800000000"}) {
        EXPECT_FALSE(AccountRules::IsPhoneNumber(phone)) << phone;
    }
    // Eight characters are enough. A space counts as the special character, and a Chinese
    // character may stand among the others as long as the four kinds are there.
    for (const char* strong : {"Abcdef1_", "Abcdef1海!", "Ab1 cdefg"}) {
        EXPECT_TRUE(AccountRules::IsStrongPassword(strong)) << strong;
    }
    // Each lacks one thing: the first has seven characters, then come no capital, no small letter,
    // no digit and no special character. The Chinese character in "Abcdef1海" does not count as a
    // special one.
    for (const char* weak : {"Abcde1_", "abcdef1_", "ABCDEF1_", "Abcdefg_", "Abcdefg1", "Abcdef1海", ""}) {
        EXPECT_FALSE(AccountRules::IsStrongPassword(weak)) << weak;
    }
}

}  // namespace
}  // namespace reelpath
