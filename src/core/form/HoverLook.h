// A button's two looks: its child "Normal", and its child "Select" for while the pointer is over it.
#pragma once

#include "engine/scene/SceneObject.h"

namespace reelpath {

class HoverLook {
public:
    HoverLook() = default;
    explicit HoverLook(const SceneObject& button) : normal_(button.Find("Normal")), select_(button.Find("Select")) {}

    void SetHovered(bool hovered) const {
        normal_->SetActive(!hovered);
        select_->SetActive(hovered);
    }

private:
    Ref<SceneObject> normal_;
    Ref<SceneObject> select_;
};

}  // namespace reelpath
