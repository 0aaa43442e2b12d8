/*
 * Turns linear progress into eased progress, with one formula for each curve and no state.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace reelpath {

float Eased(Ease ease, float t) {
    // Settling the ends here keeps rounding out of them, and lets Step, which gives 0 below, jump
    // to 1 at the end.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    constexpr float kOvershoot = 1.70158f;  // a tenth beyond the end
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        // Half way gives 1 + 0.25 * (1.70158 - 1.35079), about 1.088.
        case Ease::OutBack: return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace reelpath
