// Puts a tooltip at the pointer, and keeps all of it inside its canvas.
#pragma once

#include "engine/scene/SceneObject.h"

namespace reelpath {

class TooltipController : public Component {
public:
    void SetPos();

    // By default, this component's own object.
    Ref<SceneObject> tooltip;
};

}  // namespace reelpath
