#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/PageCurl.h"

namespace reelpath {
namespace {

constexpr float kWidth = 600;
constexpr float kHeight = 760;

float Area(const Polygon& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// Whatever the pointer asks, the page stays whole and joined to the spine, and what is laid over is what was lifted.
TEST(PageCurlTest, APageFoldsWithoutTearingFromItsSpine) {
    const struct {
        bool top;
        Vec2 wanted;
    } cases[] = {
        {false, CornerPath(kWidth, kHeight, false, 0.25f)},
        {false, CornerPath(kWidth, kHeight, false, 0.5f)},
        {true, CornerPath(kWidth, kHeight, true, 0.75f)},
        {false, {-3000, 40}},   // far past the spine
        {false, {300, -2000}},  // far below the book
        {true, {-200, 900}},
        {false, {599, -379}},           // hardly moved
        {true, {kWidth, kHeight / 2}},  // not moved at all
    };
    for (const auto& [top, wanted] : cases) {
        const std::string name = fmt::format("{} corner toward {} {}", top ? "top" : "bottom", wanted.x, wanted.y);
        const PageCurl curl = CurlPage(kWidth, kHeight, top, wanted);
        EXPECT_GE(curl.flat.Value({0, kHeight / 2}), -0.01f) << name;
        EXPECT_GE(curl.flat.Value({0, -kHeight / 2}), -0.01f) << name;
        EXPECT_LE(glm::distance(curl.corner, Vec2(0, top ? kHeight / 2 : -kHeight / 2)), kWidth + 0.01f) << name;
        EXPECT_NEAR(Area(curl.lying) + Area(curl.lifted), kWidth * kHeight, 1) << name;
        EXPECT_NEAR(Area(curl.laidOver), Area(curl.lifted), 1) << name;
        if (!curl.IsFolded()) {
            EXPECT_EQ(curl.corner, curl.grabbed) << name;
            continue;
        }
        EXPECT_FALSE(curl.flat.Keeps(curl.grabbed)) << name;
        EXPECT_NEAR(glm::distance(curl.flat.Reflect(curl.grabbed), curl.corner), 0, 0.01f) << name;
    }
}

// On its way by code the fold slants, and the page lands flat on the other side.
TEST(PageCurlTest, ATurnByCodeSlantsTheFoldAndEndsOnTheFarSide) {
    for (const bool top : {false, true}) {
        const PageCurl half = CurlPage(kWidth, kHeight, top, CornerPath(kWidth, kHeight, top, 0.5f));
        // The fold is nearer the spine at the edge of the grabbed corner, and crosses both edges within the page.
        const auto foldAt = [&](float y) { return -(half.flat.offset + half.flat.normal.y * y) / half.flat.normal.x; };
        const float nearEdge = foldAt(top ? kHeight / 2 : -kHeight / 2);
        const float farEdge = foldAt(top ? -kHeight / 2 : kHeight / 2);
        EXPECT_GT(farEdge - nearEdge, 100) << top;
        EXPECT_GT(nearEdge, 0) << top;
        EXPECT_LT(farEdge, kWidth) << top;

        const PageCurl over = CurlPage(kWidth, kHeight, top, CornerPath(kWidth, kHeight, top, 1));
        EXPECT_NEAR(Area(over.laidOver), kWidth * kHeight, 1) << top;
        for (const Vec2 point : over.laidOver) {
            EXPECT_NEAR(point.x, std::round(point.x / kWidth) * kWidth, 0.01f) << top;
            EXPECT_LE(point.x, 0.01f) << top;
        }
    }
}

}  // namespace
}  // namespace reelpath
