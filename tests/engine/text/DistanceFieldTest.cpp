/*
 * Compares DistanceField with the exact distances of a ring, 6.2 pixels to either side of a circle
 * of radius 18.5, drawn as antialiased coverage.
 */
#include <gtest/gtest.h>

#include "engine/text/DistanceField.h"

namespace reelpath {
namespace {

TEST(DistanceField, MatchesTheTrueDistancesOfARingToAFractionOfAPixel) {
    const PixelSize size(90, 80);
    constexpr float kSpread = 13;
    constexpr int kSamples = 16;
    const auto depthAt = [](Vec2 point) { return 6.2f - std::abs(glm::distance(point, Vec2(44.3f, 39.6f)) - 18.5f); };

    std::vector<std::uint8_t> coverage;
    std::vector<float> expected;
    for (int i = 0; i < size.x * size.y; ++i) {
        const Vec2 corner(i % size.x, i / size.x);
        int inside = 0;
        for (int s = 0; s < kSamples * kSamples; ++s) {
            inside += depthAt(corner + (Vec2(s % kSamples, s / kSamples) + 0.5f) / float{kSamples}) > 0;
        }
        // The 16 × 16 samples add up to 256 in a full pixel, one more than a byte holds.
        coverage.push_back(std::min(inside, 255));
        expected.push_back(std::max(depthAt(corner + 0.5f), -kSpread));
    }

    const std::vector<std::uint8_t> field = DistanceField(coverage, size, kSpread);
    for (size_t i = 0; i < field.size(); ++i) {
        // Off the edge, distances lead to its crossings with the pixel grid, which lie up to a diagonal apart.
        const float tolerance = std::abs(expected[i]) < 0.5f ? 0.1f : 0.4f;
        // Byte 128 is the edge and 127 steps span the spread: 255 means 13 pixels inside, 1 means
        // 13 outside.
        ASSERT_NEAR((field[i] - 128) * kSpread / 127, expected[i], tolerance) << i;
    }
}

}  // namespace
}  // namespace reelpath
