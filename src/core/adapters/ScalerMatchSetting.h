// Has the canvas scaler beside it match the height on a screen wider than 16:9, and the width on any other.
#pragma once

#include "core/adapters/ScreenAdapter.h"
#include "engine/ui/CanvasScaler.h"

namespace reelpath {

class ScalerMatchSetting : public ScreenAdapter {
public:
    void AutoSetMatch() {
        if (auto* scaler = Object().Get<CanvasScaler>()) scaler->SetMatch(AspectRatio() > kJustOver16By9 ? 1 : 0);
    }

private:
    static constexpr double kJustOver16By9 = 1.78;

    void Awake() override { CheckResolution(); }
    void Adapt() override { AutoSetMatch(); }
};

}  // namespace reelpath
