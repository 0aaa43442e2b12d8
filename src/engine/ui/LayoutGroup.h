// Base of the components that arrange their object's active children.
#pragma once

#include <vector>

#include "engine/ui/AutoLayout.h"

namespace reelpath {

class LayoutGroup : public LayoutController {
public:
    void SetPadding(Insets padding) { Changes::Relayout(padding_, padding); }
    // Where the children gather when there is room to spare: (0, 1) is top left.
    void SetAlignment(Vec2 alignment) { Changes::Relayout(alignment_, alignment); }

    float PreferredSize(int axis) const { return ContentSize(axis) + padding_.Total()[axis]; }

protected:
    virtual float ContentSize(int axis) const = 0;

    std::vector<SceneObject*> Members() const;
    float InnerSize(int axis) const { return Rect().Size()[axis] - padding_.Total()[axis]; }

    // Distances run rightwards from the left edge and downwards from the top one.
    float AlignedStart(int axis, float contentSize) const;
    static void Place(SceneObject& member, int axis, float start, float size);

private:
    Insets padding_;
    Vec2 alignment_{0, 1};
};

}  // namespace reelpath
