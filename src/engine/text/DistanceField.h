// Turns an anti-aliased picture of a shape into the signed distances to its edge.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/system/Math.h"

namespace reelpath {

// One byte for each pixel of `coverage`, whose outermost pixels must be empty: 128 on the edge, 255 at `spread` pixels
// inside and 1 at `spread` pixels outside.
std::vector<std::uint8_t> DistanceField(std::span<const std::uint8_t> coverage, PixelSize size, float spread);

}  // namespace reelpath
