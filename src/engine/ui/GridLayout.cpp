/*
 * Works out columns and rows from the member count, then places the members along one axis at a
 * time.
 */
#include "engine/ui/GridLayout.h"

namespace reelpath {

int GridLayout::Columns() const {
    if (columns_ > 0) return columns_;
    constexpr float kSlack = 0.01f;
    // Fitting n cells takes n-1 gaps, so one spacing is added: 320 wide, cells of 100 and gaps of
    // 10 give 330.01 / 110, so 3.
    return std::max(static_cast<int>((InnerSize(0) + spacing_.x + kSlack) / (cellSize_.x + spacing_.x)), 1);
}

float GridLayout::ContentSize(int axis) const {
    const int count = std::ssize(Members());
    const int cells = axis == 0 ? std::min(count, Columns()) : (count + Columns() - 1) / Columns();
    return cells > 0 ? cells * (cellSize_[axis] + spacing_[axis]) - spacing_[axis] : 0;
}

void GridLayout::Arrange(int axis) {
    const float start = AlignedStart(axis, ContentSize(axis));
    const int columns = Columns();
    for (int index = 0; SceneObject * member : Members()) {
        const int cell = axis == 0 ? index % columns : index / columns;
        Place(*member, axis, start + cell * (cellSize_[axis] + spacing_[axis]), cellSize_[axis]);
        ++index;
    }
}

}  // namespace reelpath
