#include "core/effects/BlurEffectManager.h"

#include "engine/scene/Scene.h"

namespace reelpath {

BlurEffectManager* BlurEffectManager::Instance() {
    if (!_instance) {
        const auto found = Scene::Get().Root().GetAllInTree<BlurEffectManager>();
        if (!found.empty()) _instance = found.front();
    }
    return _instance.Get();
}

bool BlurEffectManager::EnableBlurScreenshot(bool use_ui_camera, const BlurData& data, BlurCallback callback) {
    const Ref<ScreenBlurEffect>& effect = Effect(use_ui_camera);
    if (!effect) return false;
    effect->EnableBlurRender(BlurType::ScreenShot, data, std::move(callback));
    return true;
}

void BlurEffectManager::EnableBlurCameraEffect(bool use_ui_camera, const BlurData& data) {
    if (const auto& effect = Effect(use_ui_camera)) effect->EnableBlurRender(BlurType::Normal, data);
}

void BlurEffectManager::DisabledBlurCameraEffect(bool use_ui_camera) {
    if (const auto& effect = Effect(use_ui_camera)) effect->DisabledBlurRender();
}

// Looked for on demand, because the cameras' set-up may call before this component has woken.
const Ref<ScreenBlurEffect>& BlurEffectManager::Effect(bool use_ui_camera) {
    Ref<ScreenBlurEffect>& effect = use_ui_camera ? ui_blur_effect : main_blur_effect;
    if (!effect) {
        const SceneObject* camera = Scene::Get().Find(use_ui_camera ? "UICamera" : "UI3DCamera");
        if (camera) effect = camera->Get<ScreenBlurEffect>();
    }
    return effect;
}

}  // namespace reelpath
