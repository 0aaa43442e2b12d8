// The store edition's notice that the game has to close. Its button and Escape both quit.
#pragma once

#include "core/GameManager.h"
#include "core/dialog/NoticeForm.h"
#include "engine/input/Input.h"

namespace reelpath {

class SteamDialogForm : public NoticeForm {
private:
    void OnUpdate(float, float) override {
        if (Input::Get().TakeKey(Key::Escape)) OnClickClose();
    }

    void OnClickClose() override {
        PlayUISound(UISound::Click);
        Close();
        GameManager::ShutDown(ShutdownType::Quit);
    }
};

}  // namespace reelpath
