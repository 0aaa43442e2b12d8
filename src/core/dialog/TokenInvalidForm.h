// Tells that the sign-in has expired. Its button restarts the game; Escape does nothing.
#pragma once

#include "core/GameManager.h"
#include "core/dialog/NoticeForm.h"
#include "engine/input/Input.h"
#include "framework/ui/UIComponent.h"

namespace reelpath {

class TokenInvalidForm : public NoticeForm {
private:
    // The key must not reach the forms beneath either.
    void OnUpdate(float, float) override { Input::Get().TakeKey(Key::Escape); }

    void OnClickClose() override {
        PlayUISound(UISound::Click);
        GameManager::UI().CloseAllLoadedUIForms();
        GameManager::ShutDown(ShutdownType::Restart);
    }
};

}  // namespace reelpath
