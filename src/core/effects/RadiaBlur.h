// Streaks a camera's picture away from a centre, as a fast zoom would.
#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace reelpath {

class RadiaBlur : public ImageEffect {
public:
    void OnRenderImage(const Texture& source, RenderTarget& destination) override;

    ShaderPtr RadiaBlurShader;
    // 1 is sharp, 50 a strong blur.
    float Level = 10;
    // Fractions of the picture, from its bottom left.
    float CenterX = 0.5f;
    float CenterY = 0.5f;

private:
    void Awake() override;

    MaterialPtr RadiaBlurMaterial;
};

}  // namespace reelpath
