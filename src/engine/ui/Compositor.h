// Puts the cameras' pictures together into the frame, and answers what is where on screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/system/Service.h"
#include "engine/ui/DisplayList.h"

namespace reelpath {

class Compositor : public Service<Compositor> {
public:
    // The topmost hit target at a pixel, of those at or below `within` if that is given; null when there is none.
    SceneObject* HitTest(Vec2 pixel, const SceneObject* within = nullptr);

    // Whether some camera shows the object's graphic; not so behind an opaque screen.
    bool Shows(const SceneObject& object);

    // Whether some camera does more than draw to the screen, so that the game can tell if a frame is skipped.
    bool HasSideEffects() const;

    // Draws and shows the frame, unless it would be the same as the last.
    void Draw();
    // For a window whose content the system has lost.
    void Invalidate() { drawn_.clear(); }

    // Draws the frame and reads it back.
    Bitmap Capture();

    std::uint64_t FramesDrawn() const { return framesDrawn_; }
    size_t DrawCallsOfLastFrame() const;

private:
    struct Pass {
        Ref<Camera> camera;
        std::optional<Color> background;
        Vec2 screenSize;
        Batch batch;

        bool operator==(const Pass&) const = default;
    };

    const std::vector<DisplayList>& Lists();
    std::vector<Pass> Paint();
    // Draws into `frame`, or into the window when that is null. Image effects leave the result in another target.
    void Render(const std::vector<Pass>& passes, RenderTargetPtr& frame);

    std::vector<DisplayList> lists_;
    Changes::Stamp listsStamp_ = 0;
    std::vector<Pass> drawn_;
    Changes::Stamp drawnStamp_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace reelpath
