// Sets up the scaler of the root canvas beside it, and keeps a list of panels within the screen's safe area.
#pragma once

#include <vector>

#include "core/adapters/ScreenAdapter.h"

namespace reelpath {

class UniversalUIAdapter : public ScreenAdapter {
public:
    void InitializeCanvas();
    void ApplySafeArea();

    // Spreads the target's row or column out on a screen whose width by height is above the threshold.
    static void AdjustLayoutForAspectRatio(SceneObject& target, float aspectThreshold);

    Vec2 referenceResolution{2436, 1125};
    float matchWidthOrHeight = 1;
    bool applySafeArea = true;
    std::vector<Ref<SceneObject>> safeAreaPanels;

private:
    void Start() override { InitializeCanvas(); }
    void Adapt() override { ApplySafeArea(); }

    // Panels keep the anchors of their layout until the screen first has an inset.
    bool hadInsets_ = false;
};

}  // namespace reelpath
