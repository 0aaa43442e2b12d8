/*
 * Drives three panels, for signing in, registering and changing the password, and a one-click
 * sign-in through the platform. Typed text reaches the form's fields through the input handlers, a
 * click checks those fields and sends a request, and the reply comes back through WhileWaiting,
 * which drops it if it has become stale. Both ways of signing in end in CompleteSignIn, which sets
 * the procedure's success flag; registration and a password change lead back to the login panel
 * instead. The waiting_ member keeps an action from being started again while its call is under
 * way.
 */
#include "frontend/login/LoginForm.h"

#include "core/GameManager.h"
#include "core/procedure/ProcedureLogin.h"
#include "core/sound/SoundExtension.h"
#include "core/text/FormatText.h"
#include "core/text/LocalizationExtension.h"
#include "core/toast/ToastManager.h"
#include "engine/system/Clock.h"
#include "frontend/login/AccountRules.h"
#include "frontend/login/SavedAccount.h"
#include "frontend/publisher/PublisherSdk.h"
#include "frontend/publisher/QavlUserListenerProxyCustom.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

constexpr int kSignInWord = 19;

// The actions that a second press must not repeat while their calls are under way.
constexpr std::string_view kSignIn = "sign-in";
constexpr std::string_view kRegistration = "registration";
constexpr std::string_view kPasswordChange = "password-change";
constexpr std::string_view kPlatformSignIn = "platform-sign-in";

// In seconds: after a reply has changed the panel, a click that was meant for the button that stood there, such as the
// second of a double click, finds the platform's button in its place, which ignores it for so long. A tab's click
// shows that the player has moved on.
constexpr double kSettleTime = 0.5;

// Words of the toasts.
enum LoginWord {
    NoAccount = 1119,
    NoPassword = 1120,
    BadPhone = 1121,
    WeakPassword = 1122,
    NoPlatformIdentity = 1123,
    NoPlatformKey = 1124,
    PlatformFailed = 1125,
    AccountMade = 1130,
};

void Toast(LoginWord word) {
    ToastManager::Instance().ShowToast(LocalizationExtension::LoadLanguage(word));
}

// Says why the one-click button did nothing, and that an account still works. It takes longer to read.
void ToastPlatformFailure(int code) {
    const LoginWord word = code == PublisherSdk::NoIdentity   ? NoPlatformIdentity
                           : code == PublisherSdk::BadGameKey ? NoPlatformKey
                                                              : PlatformFailed;
    ToastManager::Instance().ShowToast(FormatText(LocalizationExtension::LoadLanguage(word), code),
                                       FlyTip::DURING_LONG);
}

}  // namespace

// Wraps a handler for a reply that may come late. The reply is dropped when the form is gone, is
// not running, has another serial number than at the time of the request, or when a sign-in has
// already succeeded. Bound values go to the handler ahead of the reply's own: for OnRespLogin the
// call is (sent, code, data).
template <class Method, class... Bound>
auto LoginForm::WhileWaiting(Method method, Bound... bound) {
    return [self = Ref(*this), opening = SerialId(), method, bound...](const auto&... arguments) {
        if (!self || !self->IsRunning() || self->SerialId() != opening) return;
        if (self->_procedure && self->_procedure->IsLoginSuccess) return;
        std::invoke(method, *self, bound..., arguments...);
    };
}

void LoginForm::Describe(LayoutTypeBuilder<LoginForm>& type) {
    // This button comes from the layout's attribute and not from Find, so OnInit relies on it
    // being set by then.
    type.Attribute("btnLoginWubo", &LoginForm::btnLoginWubo)
        .Handler("OnClickLogin", &LoginForm::OnClickLogin)
        .Handler("OnClickReg", &LoginForm::OnClickReg)
        .Handler("OnClickPsd", &LoginForm::OnClickPsd)
        .Handler("OnClickBack", &LoginForm::OnClickBack)
        .Handler("PlayClickSound", &LoginForm::PlayClickSound)
        .Handler("PlayHoverSound", &LoginForm::PlayHoverSound);
}

void LoginForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    m_LoginTrans = Find("Login");
    m_RegisterTrans = Find("Register");
    m_ChangePsdTrans = Find("ChangePsd");

    m_LoginAccInput = BindInput("Login/InputAccount", &LoginForm::OnLoginAccInputChanged);
    m_LoginPassInput = BindInput("Login/InputPassword", &LoginForm::OnLoginPassInputChanged);
    m_RegAccInput = BindInput("Register/InputName", &LoginForm::OnRegAccInputChanged);
    m_RegPassInput = BindInput("Register/InputPassword", &LoginForm::OnRegPassInputChanged);
    m_RegPhoneInput = BindInput("Register/InputPhone", &LoginForm::OnRegPhoneInputChanged);
    m_PsdAccInput = BindInput("ChangePsd/InputName", &LoginForm::OnPsdAccInputChanged);
    m_PsdOldInput = BindInput("ChangePsd/InputPassword_Old", &LoginForm::OnPsdOldInputChanged);
    m_PsdNewInput = BindInput("ChangePsd/InputPassword_New", &LoginForm::OnPsdNewInputChanged);

    btnLogin = BindButton("btn_login", &LoginForm::OnClickLogin);
    loginText = Find<Label>("btn_login/Label");
    btnRegister = BindButton("btn_register", &LoginForm::OnClickRegister);
    btnReg = BindButton("Register/btn_reg", &LoginForm::OnClickReg);
    btnPsd = BindButton("ChangePsd/btn_psd", &LoginForm::OnClickPsd);
    btnLoginWubo->onClick.Add([this] { HandleIniSDKClick(); });

    ShowPanel(*m_LoginTrans);
    waiting_.ShowMarkOn(Object());
    // The answer may outlast the form, hence the Ref. It is not tied to one opening, as
    // WhileWaiting would do.
    SavedAccount::Load([self = Ref(*this)](const UserPassword& saved) {
        if (self) self->OnSavedAccount(saved);
    });
}

TextInput& LoginForm::BindInput(std::string_view path, void (LoginForm::*handler)(const std::string&)) {
    TextInput& input = Find<TextInput>(path);
    // Added before the text is cleared, so that the handler hears of it if the layout held some.
    input.onValueChanged.Add([this, handler](const std::string& text) { std::invoke(handler, this, text); });
    input.SetText("");
    return input;
}

Button& LoginForm::BindButton(std::string_view path, void (LoginForm::*handler)()) {
    Button& button = Find<Button>(path);
    button.onClick.Add([this, handler] { std::invoke(handler, this); });
    return button;
}

void LoginForm::OnOpen(const UserData& userData) {
    SoundExtension::PlayMusic(Music::Menu);
    const auto* procedure = As<Ref<ProcedureLogin>>(userData);
    // Without a procedure a sign-in still goes through, but no success flag is set.
    _procedure = procedure ? *procedure : Ref<ProcedureLogin>();
    loginText->SetText(LocalizationExtension::LoadLanguage(kSignInWord));
    // The platform's answers to an earlier opening never come.
    platformWait_.reset();
}

void LoginForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    _procedure = nullptr;
    // WhileWaiting drops the platform's answers after closing, so no callback would end this wait.
    platformWait_.reset();
}

// A locked keyring may answer after the player has begun to type.
void LoginForm::OnSavedAccount(const UserPassword& saved) {
    if (!account.empty() || !password.empty()) return;
    m_LoginAccInput->SetText(saved.username);
    m_LoginPassInput->SetText(saved.password);
}

void LoginForm::ShowPanel(const SceneObject& panel) {
    for (const auto& each : {m_LoginTrans, m_RegisterTrans, m_ChangePsdTrans}) each->SetActive(each.Get() == &panel);
    // Read after the switch above: the sign-in button lies outside the panels and shows only with
    // the login panel.
    btnLogin->Object().SetActive(m_LoginTrans->IsActive());
}

// What was typed in the other panels is what a sign-in would send, so the inputs show it.
void LoginForm::OnClickBack() {
    PlayClickSound();
    // Zero ends the settling time at once, as the player chose this panel.
    settledAt_ = 0;
    ShowPanel(*m_LoginTrans);
    btnRegister->Object().SetActive(true);
    m_LoginAccInput->SetText(account);
    m_LoginPassInput->SetText(password);
}

void LoginForm::ShowLoginPanelAfterReply() {
    ShowPanel(*m_LoginTrans);
    // A reply at second 12 keeps IsSettling true until 12.5.
    settledAt_ = Clock::Get().UnscaledTime() + kSettleTime;
}

bool LoginForm::IsSettling() const {
    return Clock::Get().UnscaledTime() < settledAt_;
}

void LoginForm::OnClickLogin() {
    waiting_.Run(kSignIn, [this] {
        PlayClickSound();
        if (account.empty()) return Toast(NoAccount);
        if (password.empty()) return Toast(NoPassword);

        // A copy of what is sent, so typing during the call does not change what is stored
        // afterwards.
        const UserPassword sent{account, password};
        if (WebReqMgr* client = WebReqMgr::Instance())
            client->ReqLogin({.type = "PASSWORD",
                              .userPassword = sent,
                              .baseParams = {AppType::Pc, GameManager::Base().GameVersion}},
                             WhileWaiting(&LoginForm::OnRespLogin, sent));
    });
}

void LoginForm::OnRespLogin(const UserPassword& sent, int code, const std::string& data) {
    // A refusal leaves the panel and its inputs as they are for another try.
    if (code != 0) return;
    // This throws for an unreadable reply, and then the account is not stored.
    CompleteSignIn(data);
    SavedAccount::Store(sent);
}

// Throws for a reply that cannot be read, before anything has changed.
void LoginForm::CompleteSignIn(const std::string& data) {
    const UserLoginData reply = UserLoginData::Read(data);
    PlayerDataModel::Instance().SignIn(reply.token, reply.userId);
    Log::Info("userId = {0}", reply.userId);
    // From here WhileWaiting drops replies that are still on their way, such as the platform's
    // answer after a password sign-in has won.
    if (_procedure) _procedure->IsLoginSuccess = true;
    if (WebReqMgr* client = WebReqMgr::Instance()) client->ReportLogin();
}

void LoginForm::OnClickRegister() {
    PlayClickSound();
    settledAt_ = 0;
    btnRegister->Object().SetActive(true);
    ShowPanel(*m_RegisterTrans);
}

void LoginForm::OnClickReg() {
    waiting_.Run(kRegistration, [this] {
        PlayClickSound();
        if (account.empty()) return Toast(NoAccount);
        if (password.empty()) return Toast(NoPassword);
        // The phone number is optional: an empty one passes, and the request then goes without it.
        if (!phone.empty() && !AccountRules::IsPhoneNumber(phone)) return Toast(BadPhone);

        UserRegister request{.username = account, .password = password};
        if (!phone.empty()) request.phone = phone;
        if (WebReqMgr* client = WebReqMgr::Instance())
            client->ReqRegister(request, WhileWaiting(&LoginForm::OnRespRegister));
    });
}

void LoginForm::OnRespRegister(int code, const std::string& data) {
    if (code != 0) return;
    // A reply without a user id leaves the player data untouched.
    if (const UserRegData reply = UserRegData::Read(data); !reply.userId.empty()) {
        // The token is empty, and no success flag is set: the player still has to sign in.
        PlayerDataModel::Instance().SignIn("", reply.userId);
        Log::Info("userId = {0}", reply.userId);
    }
    ShowLoginPanelAfterReply();
    // Hidden right after an account was made; OnClickBack and OnClickRegister bring it back.
    btnRegister->Object().SetActive(false);
    Toast(AccountMade);
}

void LoginForm::OnClickPsd() {
    waiting_.Run(kPasswordChange, [this] {
        PlayClickSound();
        if (account.empty()) return Toast(NoAccount);
        if (password_old.empty()) return Toast(NoPassword);
        // The old password only has to be there; the rules apply to the new one, so abcdef1! fails
        // for want of a capital.
        if (!AccountRules::IsStrongPassword(password_new)) return Toast(WeakPassword);

        if (WebReqMgr* client = WebReqMgr::Instance())
            client->ReqChangePsd({.username = account, .old_password = password_old, .new_password = password_new},
                                 WhileWaiting(&LoginForm::OnRespChangePsd, UserPassword{account, password_new}));
    });
}

// Takes no code, so this runs with the bound values alone: the name and the new password as they
// were when the request was sent, whatever has been typed since.
void LoginForm::OnRespChangePsd(const UserPassword& changed) {
    ShowLoginPanelAfterReply();
    m_LoginAccInput->SetText(changed.username);
    m_LoginPassInput->SetText(changed.password);
    // An input that held its text already has told no handler.
    account = changed.username;
    password = changed.password;
}

void LoginForm::HandleIniSDKClick() {
    // The first test catches the stray second click after a reply, the other a press while the
    // platform is still answering.
    if (IsSettling() || waiting_.IsWaiting(kPlatformSignIn)) return;
    // Held across InitSDK, OnInitCallback, DoLogin and OnLoginCallback. Every failing branch must
    // reset it, or the button stays dead until the form is closed or opened again.
    platformWait_ = waiting_.Hold(kPlatformSignIn);
    auto& glue = QavlUserListenerProxyCustom::Instance();
    // Set before InitSDK, so that even an immediate answer finds this opening's callbacks.
    glue.onInitCallback = WhileWaiting(&LoginForm::OnInitCallback);
    glue.onLoginCallback = WhileWaiting(&LoginForm::OnLoginCallback);
    glue.InitSDK();
}

void LoginForm::OnInitCallback(int code, const std::string& message) {
    if (code != 0) {
        Log::Error("初始化失败==>code:{0}==>message:{1}", code, message);
        platformWait_.reset();
        return ToastPlatformFailure(code);
    }
    QavlUserListenerProxyCustom::Instance().DoLogin();
}

void LoginForm::OnLoginCallback(int code, const std::any& result) {
    if (code != 0) {
        const auto* message = As<std::string>(result);
        Log::Error("SDK登录失败==>code{0}==>message{1}", code, message ? *message : "");
        platformWait_.reset();
        return ToastPlatformFailure(code);
    }
    const auto* user = As<PlatformUser>(result);
    // Success without a user is treated as a failure, since there is nothing to send to the
    // server.
    if (!user) {
        Log::Error("游戏异常");
        platformWait_.reset();
        return ToastPlatformFailure(code);
    }
    OnLogonByQavlResp(user->uid, user->accessToken);
}

void LoginForm::OnLogonByQavlResp(const std::string& uid, const std::string& accessToken) {
    // From here the call keeps the platform's button waiting.
    const AwaitedCalls::Scope scope(std::exchange(platformWait_, nullptr));
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->ReqLogin({.type = "QAVL",
                          .userQavl = UserQavl{uid, accessToken},
                          .baseParams = {AppType::Qavl, GameManager::Base().GameVersion}},
                         WhileWaiting(&LoginForm::OnRespLoginByWubo));
}

void LoginForm::OnRespLoginByWubo(int code, const std::string& data) {
    // Nothing goes to SavedAccount here: the platform's token takes the place of a name and
    // password, so there is no pair to store.
    if (code == 0) CompleteSignIn(data);
}

}  // namespace reelpath
