/*
 * Collects the scene's cameras into a map by layer at start, then hides the main and the UI3D one
 * and turns the blur effects off. Showing, hiding and the blur all go through GetCamera, so a
 * layer missing from the map costs a warning and nothing else.
 */
#include "core/CameraComponent.h"

#include "core/effects/BlurEffectManager.h"
#include "core/effects/RadiaBlur.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"

namespace reelpath {

void CameraComponent::Start() {
    using enum CameraLayer;
    for (const auto& [layer, name] : {std::pair(Main, "Main"), std::pair(UI, "UI"), std::pair(UI3D, "UI3D")}) {
        const SceneObject* object = Object().TryFind(fmt::format("{}Camera", name));
        // The first camera not found ends Start: later layers stay out of the map and the steps
        // after the loop are skipped.
        if (!object) return Log::Warning("Camera component can't find the camera game object. The layer is {0}", name);
        auto* camera = object->Get<Camera>();
        if (!camera) {
            return Log::Warning("Camera component has a game object with no camera. The game object name is {0}.",
                                object->Name());
        }
        m_CameraDict[layer] = camera;
    }
    // Has to follow the loop, because SetShown looks the camera up in the map.
    HideCamera(Main);
    HideCamera(UI3D);
    DisableRadiaBlur();
    if (BlurEffectManager* blur = BlurEffectManager::Instance()) blur->DisabledBlurCameraEffect(true);
}

Camera* CameraComponent::GetCamera(CameraLayer layer) const {
    if (const auto found = m_CameraDict.find(layer); found != m_CameraDict.end()) return found->second.Get();
    Log::Warning("The camera name is invalid.");
    return nullptr;
}

void CameraComponent::SetShown(CameraLayer layer, bool shown) {
    Camera* camera = GetCamera(layer);
    if (!camera) return;
    camera->Object().SetActive(shown);
    camera->SetEnabled(shown);
}

void CameraComponent::DisableRadiaBlur() {
    const Camera* camera = GetCamera(CameraLayer::UI);
    // Does nothing when the UI camera is missing or carries no RadiaBlur.
    if (auto* blur = camera ? camera->Object().Get<RadiaBlur>() : nullptr) {
        blur->Level = 1;
        blur->SetEnabled(false);
    }
}

}  // namespace reelpath
