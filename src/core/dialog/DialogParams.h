// What the shared dialog is to ask, and to do on each answer.
#pragma once

#include <functional>
#include <string>

namespace reelpath {

struct DialogParams {
    // Gets `UserData`.
    using Action = std::function<void(const std::string&)>;

    // The number of buttons: 1 or 2.
    int Mode = 0;
    std::string Title = {};
    std::string Message = {};
    // Shows "Don't ask again", which is about the question before quitting.
    bool OfferNotToAsk = true;
    bool PauseGame = false;
    // An empty text stands for "Confirm", or "Cancel", in the current language.
    std::string ConfirmText = {};
    Action OnClickConfirm = {};
    std::string CancelText = {};
    Action OnClickCancel = {};
    std::string OtherText = {};
    Action OnClickOther = {};
    std::string UserData = {};
};

}  // namespace reelpath
