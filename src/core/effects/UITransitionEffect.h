// Fades the image beside it in through a grey transition texture: where the texture is dark the picture shows first,
// so it appears in drifting patches rather than all at once.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace reelpath {

class UITransitionEffect : public Component {
public:
    // Puts the effect on the image, at factor 0. A missing texture fades the whole picture evenly.
    void SetUp(const SpritePtr& transitionTexture);
    // Gives the image back its plain look.
    void Remove();
    bool IsApplied() const;

    // 0 shows nothing of the picture, 1 all of it.
    float EffectFactor() const { return effectFactor_; }
    void SetEffectFactor(float factor);

private:
    MaterialPtr material_;
    float effectFactor_ = 0;
};

}  // namespace reelpath
