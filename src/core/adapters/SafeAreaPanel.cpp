/*
 * Centres and stretches the panel on waking, then moves its side anchors in by the safe area's
 * left inset.
 */
#include "core/adapters/SafeAreaPanel.h"

namespace reelpath {

void SafeAreaPanel::Awake() {
    RectTransform& rect = Rect();
    rect.SetPivot(Vec2(0.5f));
    rect.SetRotation(Vec3(0));
    rect.SetScale({1, 1, rect.Scale().z});
    rect.SetZ(0);
    rect.Stretch();
    AutoSetSafeArea();
}

void SafeAreaPanel::AutoSetSafeArea() {
    const float inset = Window::Get().SafeArea().min.x / ScreenSize().x;
    // An inset of 100 on a width of 2000 gives anchors 0.05 and 0.95.
    Rect().SetAnchors({inset, 0}, {1 - inset, 1});
}

}  // namespace reelpath
