/*
 * Configures the scaler once at the start, and sets the listed panels' anchors to the safe area
 * whenever the screen check calls for it.
 */
#include "core/adapters/UniversalUIAdapter.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LinearLayout.h"

namespace reelpath {

void UniversalUIAdapter::InitializeCanvas() {
    auto& scaler = Object().GetOrAdd<CanvasScaler>();
    scaler.SetReferenceResolution(referenceResolution);
    scaler.SetMatchMode(CanvasScaler::MatchMode::MatchWidthOrHeight);
    scaler.SetMatch(matchWidthOrHeight);
}

void UniversalUIAdapter::ApplySafeArea() {
    if (!applySafeArea) return;
    const Box safeArea = Window::Get().SafeArea();
    // Stays set once true, so that panels are also put back to the full screen when the insets
    // vanish.
    hadInsets_ |= safeArea != Box{{0, 0}, ScreenSize()};
    if (!hadInsets_) return;
    for (const Ref<SceneObject>& panel : safeAreaPanels) {
        if (panel) panel->Rect().SetAnchors(safeArea.min / ScreenSize(), safeArea.max / ScreenSize());
    }
}

void UniversalUIAdapter::AdjustLayoutForAspectRatio(SceneObject& target, float aspectThreshold) {
    constexpr float kWideSpacing = 1.5f;
    auto* layout = target.Get<LinearLayout>();
    if (!layout || AspectRatio() <= aspectThreshold) return;
    // The factor applies to the spacing found: 10 becomes 15.
    layout->SetSpacing(layout->Spacing() * kWideSpacing);
    AutoLayout::Rebuild(target);
}

}  // namespace reelpath
