#include "core/effects/UIShiny.h"

#include <algorithm>
#include <cmath>

namespace reelpath {

void UIShiny::SetUp(Look look) {
    Material* material = Apply("UIShiny");
    if (!material) return;
    const float radians = look.rotation * 3.14159265f / 180;
    material->SetVector("_Direction", {std::cos(radians), std::sin(radians), 0, 0});
    material->SetFloat("_Width", std::max(look.width, 0.001f));
    material->SetFloat("_Gloss", Clamp01(look.gloss));
}

}  // namespace reelpath
