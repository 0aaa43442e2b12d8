// Sizes and places objects by their layout groups and size fitters. The engine does it before each frame in which
// something has changed; code that needs the result sooner asks for it.
#pragma once

#include "engine/scene/Registered.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

// A component that sets rectangles. All widths are settled before any height, since text wraps.
class LayoutController : public Registered<LayoutController> {
public:
    // Along x (0) or y (1).
    virtual void Arrange(int axis) = 0;

    // One that sizes its own object goes before one that fills it.
    virtual bool SizesItself() const { return false; }
};

namespace AutoLayout {

// Lays out this object and all that is active below it, whether or not it is shown.
void Rebuild(SceneObject& root);

// Fits the root canvases to the screen and lays out everything that is shown.
void RebuildScene();

// Lays out only what the objects that were resized have a bearing on.
void RebuildResized();

// What the object asks for: by its LayoutElement, else its group, else its graphic, else its present size.
float PreferredSize(const SceneObject& object, int axis);

}  // namespace AutoLayout
}  // namespace reelpath
