#include "core/effects/UITransitionEffect.h"

#include "engine/system/Resources.h"
#include "engine/ui/Graphic.h"

namespace reelpath {

void UITransitionEffect::SetUp(const SpritePtr& transitionTexture) {
    const MaterialPtr shared = Resources::Get().LoadMaterial("UITransition");
    if (!shared) return;
    // Each image fades by itself.
    material_ = std::make_shared<Material>(*shared);
    material_->SetFloat("_HasTexture", transitionTexture ? 1.f : 0.f);
    if (transitionTexture) material_->SetTexture("_TransitionTex", transitionTexture->GetTexture());
    effectFactor_ = -1;
    SetEffectFactor(0);
    Object().Require<Graphic>().SetMaterial(material_);
}

void UITransitionEffect::Remove() {
    Graphic& graphic = Object().Require<Graphic>();
    if (material_ && graphic.GetMaterial() == material_) graphic.SetMaterial(nullptr);
    material_.reset();
}

bool UITransitionEffect::IsApplied() const {
    return material_ && Object().Require<Graphic>().GetMaterial() == material_;
}

void UITransitionEffect::SetEffectFactor(float factor) {
    effectFactor_ = Clamp01(factor);
    if (material_) material_->SetFloat("_EffectFactor", effectFactor_);
}

}  // namespace reelpath
