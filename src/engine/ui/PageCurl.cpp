#include "engine/ui/PageCurl.h"

#include <cmath>
#include <numbers>

namespace reelpath {
namespace {

// How far the corner rises toward the middle halfway through a turn, in page heights.
constexpr float kLift = 0.15f;

Vec2 HeldWithin(Vec2 point, Vec2 centre, float radius) {
    const Vec2 away = point - centre;
    const float distance = glm::length(away);
    return distance > radius ? centre + away * (radius / distance) : point;
}

}  // namespace

Vec2 CornerPath(float width, float height, bool top, float progress) {
    const float edge = top ? height / 2 : -height / 2;
    // Highest a little before halfway: early on the fold crosses the outer edge and the corner may rise freely, while
    // late in the turn a slanting fold lifts the far corner past the book's edge.
    const float p = Clamp01(progress);
    const float lift = kLift * height * 2 * (1 - p) * std::sin(std::numbers::pi_v<float> * p);
    return {width * (1 - 2 * p), top ? edge - lift : edge + lift};
}

PageCurl CurlPage(float width, float height, bool top, Vec2 wanted) {
    PageCurl curl;
    curl.width = width;
    curl.height = height;
    const float edge = top ? height / 2 : -height / 2;
    curl.grabbed = {width, edge};
    const Polygon page = BoxPolygon({{0, -height / 2}, {width, height / 2}});

    // Every point of the spine must stay on the flat side, which holds when the corner is no further from either end
    // of the spine than it is while the page lies flat. Holding it within one circle can take it out of the other, so
    // a few rounds settle it.
    const Vec2 nearEnd(0, edge);
    const Vec2 farEnd(0, -edge);
    const float farReach = std::hypot(width, height);
    Vec2 corner = wanted;
    for (int round = 0; round < 4; ++round) {
        corner = HeldWithin(HeldWithin(corner, nearEnd, width), farEnd, farReach);
    }
    curl.corner = corner;

    const Vec2 towardGrabbed = curl.grabbed - corner;
    const float moved = glm::length(towardGrabbed);
    if (!(moved > 1e-3f * std::max(width, 1.f))) {
        curl.flat = {{-1, 0}, width};
        curl.lying = page;
        return curl;
    }
    const Vec2 normal = towardGrabbed / moved;
    const Vec2 middle = (curl.grabbed + corner) / 2.f;
    curl.flat = {-normal, glm::dot(normal, middle)};
    curl.lying = Trim(page, curl.flat);
    curl.lifted = Trim(page, curl.flat.Opposite());
    for (const Vec2 point : curl.lifted) curl.laidOver.push_back(curl.flat.Reflect(point));
    return curl;
}

}  // namespace reelpath
