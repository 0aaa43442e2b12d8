// Burns the image beside it away through a noise texture, with a warm glowing edge, as a photograph catching fire.
// The factor 0 shows the whole picture and 1 none of it. The image takes the effect when the component wakes.
#pragma once

#include "core/effects/GraphicEffect.h"

namespace reelpath {

class UIDissolve : public GraphicEffect {
public:
    // Puts the effect on the image again, keeping the factor.
    void SetUp();

private:
    void Awake() override { SetUp(); }
};

}  // namespace reelpath
