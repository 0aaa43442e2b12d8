// The picture that a player shows. It goes to the graphics device only when it is drawn, and a shader turns its
// planes into colours.
#pragma once

#include <array>

#include "engine/ui/Painter.h"
#include "engine/video/VideoFrame.h"

namespace reelpath {

class VideoPicture {
public:
    bool IsEmpty() const { return !frame_; }
    // Null clears it.
    void Set(std::shared_ptr<const AVFrame> frame);

    // As it is meant to look, which differs from its size in pixels when those are not square.
    Vec2 Shape() const;

    // Makes the painter's next quads show it; v = 0 is its top.
    void UseIn(Painter& painter);

private:
    void Upload();

    std::shared_ptr<const AVFrame> frame_;
    bool uploaded_ = false;
    std::array<std::shared_ptr<Texture>, 3> planes_;
    MaterialPtr material_;
};

}  // namespace reelpath
