// Chooses by the screen's shape how the root canvas beside it scales.
#pragma once

#include "core/adapters/ScreenAdapter.h"

namespace reelpath {

enum class AdaptivePlan {
    // A phone's shape: the canvas keeps the reference's size along the screen's short side.
    Match,
    // Any other: the canvas grows until the whole reference fits.
    Expand,
};

class AdaptiveCanvas : public ScreenAdapter {
public:
    // The one that woke last; null when there is none.
    static AdaptiveCanvas* Instance() { return instance_.Get(); }

    using ScreenAdapter::CheckResolution;
    void Adaptive();

    Vec2 referenceResolutoin{1920, 1080};
    AdaptivePlan adaptivePlan = AdaptivePlan::Match;

private:
    void Awake() override;
    void Adapt() override { Adaptive(); }

    static inline Ref<AdaptiveCanvas> instance_;
};

}  // namespace reelpath
