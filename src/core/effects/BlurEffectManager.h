// Where the screens ask for a blur of the UI camera's picture (`use_ui_camera`) or of the 3D UI camera's.
#pragma once

#include "core/effects/ScreenBlurEffect.h"

namespace reelpath {

class BlurEffectManager : public Component {
public:
    // Null when the scene has none.
    static BlurEffectManager* Instance();

    // False when that camera has no blur effect, so that no picture will come.
    bool EnableBlurScreenshot(bool use_ui_camera, const BlurData& data, BlurCallback callback);
    void EnableBlurCameraEffect(bool use_ui_camera, const BlurData& data = {});
    // Ends a live blur and drops a screenshot that has not been taken yet.
    void DisabledBlurCameraEffect(bool use_ui_camera);

    // Where the scene sets none, those of the objects "UI3DCamera" and "UICamera".
    Ref<ScreenBlurEffect> main_blur_effect;
    Ref<ScreenBlurEffect> ui_blur_effect;

private:
    const Ref<ScreenBlurEffect>& Effect(bool use_ui_camera);

    static inline Ref<BlurEffectManager> _instance;
};

}  // namespace reelpath
