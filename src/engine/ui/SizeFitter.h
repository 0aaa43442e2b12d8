// Gives its object the width, the height or both that the object prefers.
#pragma once

#include "engine/ui/AutoLayout.h"

namespace reelpath {

class SizeFitter : public LayoutController {
public:
    bool Fits(int axis) const { return IsEnabled() && fits_[axis]; }
    void SetFitWidth(bool fits) { Changes::Relayout(fits_.x, fits); }
    void SetFitHeight(bool fits) { Changes::Relayout(fits_.y, fits); }

    bool SizesItself() const override { return true; }
    void Arrange(int axis) override {
        if (Fits(axis)) Rect().SetSize(axis, AutoLayout::PreferredSize(Object(), axis));
    }

private:
    glm::bvec2 fits_{false, false};
};

}  // namespace reelpath
