// How strong a screen blur is.
#pragma once

namespace reelpath {

struct BlurData {
    // The radius in iteration n, counted from 1, is blur_size * (blur_spread * n + 1) texels.
    float blur_size = 1;
    int blur_iteration = 4;
    // The blur works on a picture this many times smaller in width and height.
    int blur_down_sample = 4;
    float blur_spread = 1;
};

}  // namespace reelpath
