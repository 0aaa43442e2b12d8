#include "core/adapters/AdaptivePanel.h"

#include "core/adapters/AdaptiveCanvas.h"

namespace reelpath {

void AdaptivePanel::Update() {
    const AdaptiveCanvas* canvas = AdaptiveCanvas::Instance();
    if (!canvas) return;

    // Each value is set once, to its final state, so that a frame without a change is not laid out again.
    RectTransform& rect = Rect();
    rect.SetScale(Vec3(1));
    if (canvas->adaptivePlan == AdaptivePlan::Match) return rect.Stretch();
    rect.SetAnchors(Vec2(0.5f));
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(canvas->referenceResolutoin);
}

}  // namespace reelpath
