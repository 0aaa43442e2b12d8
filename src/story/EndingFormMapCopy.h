// The ending screen's backdrop: a copy of the chapter's story map, made under "3DUI" where only the UI3D camera sees
// it, refreshed like the map itself, photographed once through a blur into the screen's raw image, and removed again.
#pragma once

#include <memory>

#include "engine/ui/RawImage.h"

namespace reelpath {

class EndingFormMapCopy {
public:
    // The copy's rectangle is this many world units to a canvas unit.
    static constexpr float kCopyScale = 0.01f;
    // Layer 6, which only the UI3D camera sees.
    static constexpr int kCopyLayer = 6;

    EndingFormMapCopy() = default;
    // `screen` is the form's root, which is as large as the canvas.
    EndingFormMapCopy(Ref<RawImage> blurBg, Ref<SceneObject> screen);

    // From the open story map, else from the map's layout once it has loaded.
    void SetBlurBg(int chapterId);
    void CreateStorylineForm(std::unique_ptr<SceneObject> copy, int chapterId);
    // Also stops a copy that is still loading from being made.
    void Hide3DUI();

    // How far from the copy a perspective camera stands to see exactly its height, given the height that the camera
    // sees at a distance of 1.
    static float CameraDistance(float copyHeight, float viewHeightAtOne) { return copyHeight / viewHeightAtOne; }

private:
    void PlaceCamera(float copyHeight) const;

    Ref<RawImage> blurBg_;
    Ref<SceneObject> screen_;
    // Counts the copies asked for, so that a load that comes back late can tell that it is no longer wanted.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace reelpath
