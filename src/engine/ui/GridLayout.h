// Puts the children in cells of one size, row by row from the top left.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace reelpath {

class GridLayout : public LayoutGroup {
public:
    void SetCellSize(Vec2 size) { Changes::Relayout(cellSize_, glm::max(size, 1.f)); }
    void SetSpacing(Vec2 spacing) { Changes::Relayout(spacing_, glm::max(spacing, 0.f)); }
    // 0 is as many as fit.
    void SetColumns(int columns) { Changes::Relayout(columns_, columns); }

    void Arrange(int axis) override;

private:
    float ContentSize(int axis) const override;
    int Columns() const;

    Vec2 cellSize_{100};
    Vec2 spacing_{0};
    int columns_ = 0;
};

}  // namespace reelpath
