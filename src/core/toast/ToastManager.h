// Shows short texts over every screen for a moment. It is part of the first scene.
#pragma once

#include <deque>

#include "core/toast/FlyTip.h"
#include "engine/system/Signal.h"

namespace reelpath {

class ToastManager : public Component {
public:
    static ToastManager& Instance() { return *_ins; }

    // White on black.
    FlyTip& ShowToast(std::string str, float duringTime = FlyTip::DURING_SHOR);
    FlyTip& ShowToast(std::string str, Color backColor, Color textColor, float duringTime = FlyTip::DURING_SHOR);

    // An idle toast or a new one, and the way back for one that has ended.
    FlyTip& GetToast();
    void CheckToast(FlyTip& toast);

    // With each text, through restarts too.
    static inline Signal<const std::string&> onToast;

    // One more than this many idle toasts are kept.
    int poolCount = 9;
    Ref<SceneObject> toastFab;

private:
    void Awake() override { _ins = this; }

    static inline Ref<ToastManager> _ins;
    std::deque<Ref<FlyTip>> toastPool;
};

}  // namespace reelpath
