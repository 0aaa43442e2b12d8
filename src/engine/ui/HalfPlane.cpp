/*
 * Mirrors points across a cut, and trims convex polygons by walking their edges.
 */
#include "engine/ui/HalfPlane.h"

namespace reelpath {

Vec2 HalfPlane::Reflect(Vec2 point) const {
    const float length2 = glm::dot(normal, normal);
    if (length2 <= 0) return point;
    // Dividing by the squared length lets the normal have any length but zero.
    return point - normal * (2 * Value(point) / length2);
}

Polygon Trim(const Polygon& polygon, const HalfPlane& keep) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const float va = keep.Value(a);
        const float vb = keep.Value(b);
        if (va >= 0) kept.push_back(a);
        // The edge crosses the cut here: values 3 and -1 put the new corner at 0.75 of the way.
        if ((va >= 0) != (vb >= 0)) kept.push_back(Lerp(a, b, va / (va - vb)));
    }
    return kept.size() >= 3 ? kept : Polygon{};
}

Polygon BoxPolygon(const Box& box) {
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

}  // namespace reelpath
