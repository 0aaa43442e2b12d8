// Base of a camera effect that needs a material of its own only while it is enabled.
#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace reelpath {

class PostEffectsBase : public ImageEffect {
public:
    ShaderPtr shader;

protected:
    // Null without a shader, or with one that the device cannot compile.
    const MaterialPtr& GetMaterial() {
        if (!material_ && shader && shader->Program(0)) material_ = std::make_shared<Material>(shader);
        return material_;
    }

    void OnDisable() override { material_.reset(); }

private:
    MaterialPtr material_;
};

}  // namespace reelpath
