/*
 * Lends toasts out of a pool. ShowToast takes the one that has been idle longest, or copies the
 * prefab when none is idle, and the toast returns through CheckToast when it ends.
 */
#include "core/toast/ToastManager.h"

namespace reelpath {

FlyTip& ToastManager::ShowToast(std::string str, float duringTime) {
    return ShowToast(std::move(str), Color::Black(), Color::White(), duringTime);
}

FlyTip& ToastManager::ShowToast(std::string str, Color backColor, Color textColor, float duringTime) {
    // Listeners must get the text before it is moved into the toast below.
    onToast.Emit(str);
    FlyTip& toast = GetToast();
    toast.SetColor(backColor, textColor);
    toast.SetText(std::move(str));
    toast.SetDuring(duringTime);
    toast.SetPositionAndSize(FlyTip::Position::Center);
    toast.Show();
    return toast;
}

FlyTip& ToastManager::GetToast() {
    if (toastPool.empty()) return toastFab->CopyUnder(Object()).Require<FlyTip>();
    FlyTip& oldest = *toastPool.front();
    toastPool.pop_front();
    return oldest;
}

void ToastManager::CheckToast(FlyTip& toast) {
    // Compared before adding: with a poolCount of 9, a pool of 9 takes a tenth toast, and a pool
    // of 10 has the next one destroyed.
    if (poolCount < std::ssize(toastPool)) {
        toast.Object().Destroy();
    } else {
        toastPool.emplace_back(toast);
    }
}

}  // namespace reelpath
