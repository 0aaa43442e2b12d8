// A straight cut through the plane, and the convex polygons it trims: what a folded page is made of.
#pragma once

#include <vector>

#include "engine/system/Math.h"

namespace reelpath {

struct HalfPlane {
    // Keeps the points where dot(normal, p) + offset >= 0; the normal need not have unit length.
    Vec2 normal{0, 0};
    float offset = 0;

    float Value(Vec2 point) const { return glm::dot(normal, point) + offset; }
    bool Keeps(Vec2 point) const { return Value(point) >= 0; }
    HalfPlane Opposite() const { return {-normal, -offset}; }
    // The same cut for points given in another space that `origin + along.x * axisX + along.y * axisY` takes here.
    HalfPlane Pulled(Vec2 origin, Vec2 axisX, Vec2 axisY) const {
        return {{glm::dot(normal, axisX), glm::dot(normal, axisY)}, Value(origin)};
    }
    // The point mirrored across the cut's edge.
    Vec2 Reflect(Vec2 point) const;

    bool operator==(const HalfPlane&) const = default;
};

// Corners in order, either way round.
using Polygon = std::vector<Vec2>;

Polygon Trim(const Polygon& polygon, const HalfPlane& keep);
Polygon BoxPolygon(const Box& box);

}  // namespace reelpath
