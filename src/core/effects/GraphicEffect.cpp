#include "core/effects/GraphicEffect.h"

#include "engine/system/Resources.h"
#include "engine/ui/Graphic.h"

namespace reelpath {

Material* GraphicEffect::Apply(std::string_view materialName) {
    const MaterialPtr shared = Resources::Get().LoadMaterial(materialName);
    if (!shared) return nullptr;
    material_ = std::make_shared<Material>(*shared);
    effectFactor_ = -1;
    SetEffectFactor(0);
    Object().Require<Graphic>().SetMaterial(material_);
    return material_.get();
}

void GraphicEffect::Remove() {
    Graphic& graphic = Object().Require<Graphic>();
    if (material_ && graphic.GetMaterial() == material_) graphic.SetMaterial(nullptr);
    material_.reset();
}

bool GraphicEffect::IsApplied() const {
    return material_ && Object().Require<Graphic>().GetMaterial() == material_;
}

void GraphicEffect::SetEffectFactor(float factor) {
    effectFactor_ = Clamp01(factor);
    if (material_) material_->SetFloat("_EffectFactor", effectFactor_);
}

}  // namespace reelpath
