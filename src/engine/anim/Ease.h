// The easing curves of tweens and keyframes.
#pragma once

namespace reelpath {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCubic, OutBack, Step };

// Maps progress from 0 to 1 onto the curve, which meets both ends exactly.
float Eased(Ease ease, float t);

}  // namespace reelpath
