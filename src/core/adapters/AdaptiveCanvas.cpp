/*
 * Sets the canvas scaler from the screen's ratio and records the plan, which AdaptivePanel reads
 * through the instance set in Awake.
 */
#include "core/adapters/AdaptiveCanvas.h"

#include "engine/ui/CanvasScaler.h"

namespace reelpath {

void AdaptiveCanvas::Awake() {
    instance_ = this;
    Object().Require<CanvasScaler>().SetReferenceResolution(referenceResolutoin);
}

void AdaptiveCanvas::Adaptive() {
    const float ratio = AspectRatio();
    const bool portraitPhone = ratio >= 0.4f && ratio <= 0.6f;
    const bool landscapePhone = ratio >= 1.6f && ratio <= 2.5f;

    auto& scaler = Object().Require<CanvasScaler>();
    if (portraitPhone || landscapePhone) {
        scaler.SetMatchMode(CanvasScaler::MatchMode::MatchWidthOrHeight);
        // 0 matches the width, 1 the height: 1080x2400 (0.45) gets 0, 2400x1080 (2.22) gets 1, and
        // 2048x1536 (1.33) expands instead.
        scaler.SetMatch(portraitPhone ? 0 : 1);
        adaptivePlan = AdaptivePlan::Match;
    } else {
        scaler.SetMatchMode(CanvasScaler::MatchMode::Expand);
        adaptivePlan = AdaptivePlan::Expand;
    }
}

}  // namespace reelpath
