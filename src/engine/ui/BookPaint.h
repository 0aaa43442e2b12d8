// The paper and the shades of a turning page: convex shapes in a book's units about its spine, each with a colour
// that goes over from one line to another across it. A BookView keeps them up to date.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/HalfPlane.h"

namespace reelpath {

class BookPaint : public Graphic {
public:
    struct Shape {
        Polygon corners;
        // The colour is `atFrom` on the line through `from` and `atTo` on the line through `to`, both standing across
        // the way between the two points, and goes over evenly between them; a shape lies between the two lines.
        Vec2 from{0, 0};
        Vec2 to{0, 0};
        Color atFrom;
        Color atTo;

        bool operator==(const Shape&) const = default;
    };

    void SetShapes(std::vector<Shape> shapes);

    void Paint(Painter& painter, const Box& box) override;

private:
    std::vector<Shape> shapes_;
};

}  // namespace reelpath
