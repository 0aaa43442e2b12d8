// The sign-in screen: by password or through the publisher's platform, with panels to register and to change a
// password. It is opened with a Ref to the login procedure.
#pragma once

#include <any>
#include <string>

#include "core/form/UGuiForm.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "net/AccountRecords.h"
#include "net/AwaitedCalls.h"

namespace reelpath {

class ProcedureLogin;

class LoginForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<LoginForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;

    TextInput& BindInput(std::string_view path, void (LoginForm::*handler)(const std::string&));
    Button& BindButton(std::string_view path, void (LoginForm::*handler)());
    // A callback for `method` that does nothing once this opening has ended, or has signed somebody in.
    template <class Method, class... Bound>
    auto WhileWaiting(Method method, Bound... bound);

    void OnSavedAccount(const UserPassword& saved);
    void ShowPanel(const SceneObject& panel);
    // After a reply, whose panel had its button where the sign-in panel has the platform's.
    void ShowLoginPanelAfterReply();
    bool IsSettling() const;
    void OnClickBack();

    void OnClickLogin();
    void OnRespLogin(const UserPassword& sent, int code, const std::string& data);
    void CompleteSignIn(const std::string& data);

    void OnClickRegister();
    void OnClickReg();
    void OnRespRegister(int code, const std::string& data);

    void OnClickPsd();
    void OnRespChangePsd(const UserPassword& changed);

    void HandleIniSDKClick();
    void OnInitCallback(int code, const std::string& message);
    void OnLoginCallback(int code, const std::any& result);
    void OnLogonByQavlResp(const std::string& uid, const std::string& accessToken);
    void OnRespLoginByWubo(int code, const std::string& data);

    void OnLoginAccInputChanged(const std::string& text) { account = text; }
    void OnLoginPassInputChanged(const std::string& text) { password = text; }
    void OnRegAccInputChanged(const std::string& text) { account = text; }
    void OnRegPassInputChanged(const std::string& text) { password = text; }
    void OnRegPhoneInputChanged(const std::string& text) { phone = text; }
    void OnPsdAccInputChanged(const std::string& text) { account = text; }
    void OnPsdOldInputChanged(const std::string& text) { password_old = text; }
    void OnPsdNewInputChanged(const std::string& text) { password_new = text; }

    void PlayClickSound() { PlayUISound(UISound::Click); }
    void PlayHoverSound() { PlayUISound(UISound::Hover); }

    Ref<ProcedureLogin> _procedure;
    Ref<SceneObject> m_LoginTrans, m_RegisterTrans, m_ChangePsdTrans;
    Ref<TextInput> m_LoginAccInput, m_LoginPassInput;
    Ref<TextInput> m_RegAccInput, m_RegPassInput, m_RegPhoneInput;
    Ref<TextInput> m_PsdAccInput, m_PsdOldInput, m_PsdNewInput;
    Ref<Button> btnLogin, btnRegister, btnReg, btnPsd, btnLoginWubo;
    Ref<Label> loginText;

    // What was typed last. The panels share `account` and `password`.
    std::string account, password, phone, password_old, password_new;

    AwaitedCalls waiting_;
    // From the click on the platform's button until its sign-in has been sent, or has failed.
    AwaitedCalls::Ticket platformWait_;
    // In unscaled seconds: until then the platform's button takes no press.
    double settledAt_ = 0;
};

}  // namespace reelpath
