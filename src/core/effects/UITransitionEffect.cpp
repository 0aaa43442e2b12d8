#include "core/effects/UITransitionEffect.h"

namespace reelpath {

void UITransitionEffect::SetUp(const SpritePtr& transitionTexture) {
    Material* material = Apply("UITransition");
    if (!material) return;
    material->SetFloat("_HasTexture", transitionTexture ? 1.f : 0.f);
    if (transitionTexture) material->SetTexture("_TransitionTex", transitionTexture->GetTexture());
}

}  // namespace reelpath
