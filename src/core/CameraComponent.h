// The scene's three cameras by layer: its children "MainCamera", "UICamera" and "UI3DCamera".
#pragma once

#include <map>

#include "engine/render/Camera.h"

namespace reelpath {

enum class CameraLayer { Main, UI, UI3D };

class CameraComponent : public Component {
public:
    // Null, with a warning, when there is none.
    Camera* GetCamera(CameraLayer layer) const;

    void ShowCamera(CameraLayer layer) { SetShown(layer, true); }
    void HideCamera(CameraLayer layer) { SetShown(layer, false); }
    void DisableRadiaBlur();

private:
    void Start() override;
    void SetShown(CameraLayer layer, bool shown);

    std::map<CameraLayer, Ref<Camera>> m_CameraDict;
};

}  // namespace reelpath
