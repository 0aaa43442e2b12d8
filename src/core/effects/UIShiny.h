// A band of light that sweeps across the image beside it, as over glossy paper. The factor is where the band is: at 0
// before the image, at 1 past it.
#pragma once

#include "core/effects/GraphicEffect.h"

namespace reelpath {

class UIShiny : public GraphicEffect {
public:
    struct Look {
        // Of the band, as a fraction of the image's diagonal.
        float width = 0.25f;
        // Degrees; 0 sweeps from left to right, 90 from bottom to top.
        float rotation = 135;
        // 0 brightens the picture's own colours, 1 lays white over them.
        float gloss = 1;
    };

    // Puts the effect on the image, with the band not yet in sight.
    void SetUp(Look look);
};

}  // namespace reelpath
