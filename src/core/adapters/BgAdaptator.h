// Sizes a background so that it keeps its shape and covers the whole canvas of the forms.
#pragma once

#include "engine/ui/Canvas.h"

namespace reelpath {

class BgAdaptator : public Component {
public:
    void Scaler();

    Vec2 textureOriginSize{1920, 1080};

private:
    void Start() override { Scaler(); }
    void Update() override;
    Vec2 CanvasSize() const;

    Ref<Canvas> canvas_;
    Vec2 covered_{0};
};

}  // namespace reelpath
