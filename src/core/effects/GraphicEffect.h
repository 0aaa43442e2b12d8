// The base of the effects that give the image beside them a material of their own, driven by one factor from 0 to 1.
#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace reelpath {

class GraphicEffect : public Component {
public:
    // Gives the image back its plain look.
    void Remove();
    bool IsApplied() const;

    float EffectFactor() const { return effectFactor_; }
    void SetEffectFactor(float factor);

protected:
    // Puts a copy of the named material on the image, at factor 0, so that each image has its own; null when the
    // material is missing, and the image keeps its look.
    Material* Apply(std::string_view materialName);

private:
    MaterialPtr material_;
    float effectFactor_ = 0;
};

}  // namespace reelpath
