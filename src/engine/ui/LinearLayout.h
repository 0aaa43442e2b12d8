// Puts the children in a row, or in a column from the top down.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace reelpath {

class LinearLayout : public LayoutGroup {
public:
    enum class ChildSize {
        // As it is, or as the child's own size fitter makes it.
        Own,
        Preferred,
        // Across the line, the whole room; along it, an equal share.
        Fill,
    };

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Changes::Relayout(spacing_, spacing); }
    void SetChildWidth(ChildSize size) { Changes::Relayout(childSize_[0], size); }
    void SetChildHeight(ChildSize size) { Changes::Relayout(childSize_[1], size); }

    void Arrange(int axis) override;

protected:
    explicit LinearLayout(int direction) : direction_(direction) {}

private:
    float ContentSize(int axis) const override;
    float WantedSize(const SceneObject& member, int axis) const;
    float Gaps(size_t count) const { return count > 1 ? spacing_ * (count - 1) : 0; }

    int direction_;
    float spacing_ = 0;
    ChildSize childSize_[2] = {ChildSize::Own, ChildSize::Own};
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

}  // namespace reelpath
