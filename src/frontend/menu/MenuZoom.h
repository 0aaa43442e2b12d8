// The main menu's way into another screen: its video zooms towards a spot while the UI camera streaks the picture.
#pragma once

#include <functional>

#include "engine/anim/Tween.h"

namespace reelpath {

enum class MenuTab { Start = 1, Story, Remember };

class MenuZoom {
public:
    MenuZoom() = default;
    explicit MenuZoom(SceneObject& display) : displayUGUIRect(display) {}

    // `done` runs when the blur is at its strongest, just before the zoom ends; never if the camera cannot blur.
    void PlayTabAni(MenuTab tab, std::function<void()> done);
    // Gives up a `done` that has not run yet.
    void Interrupt() const { radiaBlurTweener.Kill(); }
    void KillTweener();

    void ResetDisplay() const;
    static void DisableRadiaBlur();

private:
    Ref<SceneObject> displayUGUIRect;
    Tween scaleTweener;
    Tween radiaBlurTweener;
};

}  // namespace reelpath
