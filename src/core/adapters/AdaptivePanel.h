// Follows the plan of the AdaptiveCanvas: it fills its parent on a phone's shape, and is a centred box of the
// reference size on any other.
#pragma once

#include "engine/scene/Component.h"

namespace reelpath {

class AdaptivePanel : public Component {
private:
    void Update() override;
};

}  // namespace reelpath
