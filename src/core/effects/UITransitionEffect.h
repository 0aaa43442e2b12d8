// Fades the image beside it in through a grey transition texture: where the texture is dark the picture shows first,
// so it appears in drifting patches rather than all at once. The factor 0 shows nothing of the picture, 1 all of it.
#pragma once

#include "core/effects/GraphicEffect.h"
#include "engine/render/Sprite.h"

namespace reelpath {

class UITransitionEffect : public GraphicEffect {
public:
    // Puts the effect on the image, at factor 0. A missing texture fades the whole picture evenly.
    void SetUp(const SpritePtr& transitionTexture);
};

}  // namespace reelpath
