// A component beside a label that changes the label's vertices each time they are rebuilt.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Painter.h"

namespace reelpath {

class MeshEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<MeshVertex>& vertices) = 0;
};

}  // namespace reelpath
