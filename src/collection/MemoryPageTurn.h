// The collection screen's page turn is played on a copy of the screen, made under "3DUI" where only the UI3D camera
// sees it, so that its sheets can turn in depth while the screen itself shows only its background and tab bar. The
// copy keeps just what turns: the page that lies still underneath and the leaves above it, each leaf holding its page.
#pragma once

#include "engine/anim/Animator.h"

namespace reelpath {

class MemoryPageTurn {
public:
    // Layer 6, which only the UI3D camera sees.
    static constexpr int kCopyLayer = 6;
    // As far from the origin as the forms stand from their camera.
    static constexpr float kCopyZ = 90;
    // Narrower than a camera's usual view, so that the camera stands well back: a leaf that lifts towards it then
    // stays in front of it even on the widest screens, and grows only as much as a page lifted off a desk.
    static constexpr float kFieldOfView = 15;

    // Copies `screen`, which already shows page `to`, and makes it ready for the turn from `from`; the camera is set
    // up when there is one. Gives the copy's animator, or null, with a warning, when there is no "3DUI" to hold it.
    // Throws an Error when the screen lacks a part of the turn.
    Animator* MakeCopy(const SceneObject& screen, int from, int to);
    bool HasCopy() const { return static_cast<bool>(copy_); }
    // Page `page` of `screen` was drawn again while the turn shows it: the copy takes it up as it is now, so that the
    // turn lands on what it showed.
    void Refresh(const SceneObject& screen, int page);
    // The end of a turn: the copy goes at once, and the camera is hidden.
    void RemoveCopy();
    // The screen's close: whatever stands under "3DUI" goes, and the camera is hidden if it shows.
    static void Clear();

    // How far from the copy a perspective camera stands to see exactly its height, given the height that the camera
    // sees at a distance of 1.
    static float CameraDistance(float copyHeight, float viewHeightAtOne) { return copyHeight / viewHeightAtOne; }

private:
    static void PlaceCamera(float copyHeight);

    Ref<SceneObject> copy_;
};

}  // namespace reelpath
