// Fades everything below its object together, and can let the pointer pass through it.
#pragma once

#include "engine/scene/Changes.h"
#include "engine/scene/Component.h"
#include "engine/system/Math.h"

namespace reelpath {

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { Changes::Repaint(alpha_, Clamp01(alpha)); }

    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool blocks) { Changes::Repaint(blocksPointer_, blocks); }

private:
    float alpha_ = 1;
    bool blocksPointer_ = true;
};

}  // namespace reelpath
