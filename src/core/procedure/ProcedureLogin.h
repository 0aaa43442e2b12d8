// Keeps the login screen open, with a Ref to this as its user data, until that reports a sign-in.
#pragma once

#include "core/form/UIExtension.h"
#include "core/procedure/GameProcedureBase.h"

namespace reelpath {

class ProcedureLogin : public GameProcedureBase {
public:
    ProcedureLogin() : GameProcedureBase("ProcedureLogin") {}

    bool IsLoginSuccess = false;

private:
    void OnEnter() override {
        GameProcedureBase::OnEnter();
        UIExtension::OpenUIForm(UIFormId::LoginForm, Ref(*this));
    }

    void OnUpdate(float, float) override {
        if (IsLoginSuccess) ProcedureOwner->ChangeState(ProcedureId::Main);
    }

    void OnLeave(bool) override {
        UIExtension::CloseUIForm(UIFormId::LoginForm);
        IsLoginSuccess = false;
    }
};

}  // namespace reelpath
