#include "engine/ui/BookPaint.h"

#include <utility>

namespace reelpath {
void BookPaint::SetBands(std::vector<Band> bands) {
    Changes::Repaint(bands_, std::move(bands));
}

void BookPaint::Paint(Painter& painter, const Box& box) {
    painter.Use(nullptr, GetMaterial());
    const float spine = box.Center().x;
    for (Band band : bands_) {
        if (band.to < band.from) {
            std::swap(band.from, band.to);
            std::swap(band.atFrom, band.atTo);
        }
        if (band.to - band.from <= 0) continue;
        const Box area{{spine + band.from, box.min.y}, {spine + band.to, box.max.y}};
        for (MeshVertex vertex : QuadVertices(area, Painter::kWholeTexture, band.atFrom)) {
            if (vertex.position.x > area.min.x) vertex.color = band.atTo;
            painter.AddVertex(vertex);
        }
    }
}

}  // namespace reelpath
