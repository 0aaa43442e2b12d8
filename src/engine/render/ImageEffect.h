// A component beside a camera that changes the camera's finished picture. While one is enabled every frame is drawn.
#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/scene/Component.h"

namespace reelpath {

class ImageEffect : public Component {
public:
    // Must fill all of `destination`, which has the size of `source`.
    virtual void OnRenderImage(const Texture& source, RenderTarget& destination) = 0;
};

}  // namespace reelpath
