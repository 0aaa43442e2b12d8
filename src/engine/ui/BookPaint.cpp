#include "engine/ui/BookPaint.h"

#include <utility>

namespace reelpath {
namespace {

Color ColorAt(const BookPaint::Shape& shape, Vec2 point) {
    const Vec2 across = shape.to - shape.from;
    const float length2 = glm::dot(across, across);
    if (length2 <= 0) return shape.atFrom;
    return Lerp(shape.atFrom, shape.atTo, Clamp01(glm::dot(point - shape.from, across) / length2));
}

}  // namespace

void BookPaint::SetShapes(std::vector<Shape> shapes) {
    Changes::Repaint(shapes_, std::move(shapes));
}

void BookPaint::Paint(Painter& painter, const Box& box) {
    painter.Use(nullptr, GetMaterial());
    const Vec2 spine(box.Center().x, box.Center().y);
    // A fan from the first corner: the colour is linear over each shape, so the triangles' blend of their corners'
    // colours is exact.
    for (const Shape& shape : shapes_) {
        const Polygon& corners = shape.corners;
        const auto vertex = [&](Vec2 point) {
            painter.AddVertex({.position = spine + point, .uv = {0.5f, 0.5f}, .color = ColorAt(shape, point)});
        };
        for (size_t i = 1; i + 1 < corners.size(); ++i) {
            vertex(corners[0]);
            vertex(corners[i]);
            vertex(corners[i + 1]);
        }
    }
}

}  // namespace reelpath
