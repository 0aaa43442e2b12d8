#include "core/effects/UIShiny.h"

#include <cmath>

#include "engine/system/Resources.h"
#include "engine/ui/Graphic.h"

namespace reelpath {

void UIShiny::SetUp(Look look) {
    const MaterialPtr shared = Resources::Get().LoadMaterial("UIShiny");
    if (!shared) return;
    material_ = std::make_shared<Material>(*shared);
    const float radians = look.rotation * 3.14159265f / 180;
    material_->SetVector("_Direction", {std::cos(radians), std::sin(radians), 0, 0});
    material_->SetFloat("_Width", std::max(look.width, 0.001f));
    material_->SetFloat("_Gloss", Clamp01(look.gloss));
    effectFactor_ = -1;
    SetEffectFactor(0);
    Object().Require<Graphic>().SetMaterial(material_);
}

void UIShiny::Remove() {
    Graphic& graphic = Object().Require<Graphic>();
    if (material_ && graphic.GetMaterial() == material_) graphic.SetMaterial(nullptr);
    material_.reset();
}

bool UIShiny::IsApplied() const {
    return material_ && Object().Require<Graphic>().GetMaterial() == material_;
}

void UIShiny::SetEffectFactor(float factor) {
    effectFactor_ = Clamp01(factor);
    if (material_) material_->SetFloat("_EffectFactor", effectFactor_);
}

}  // namespace reelpath
