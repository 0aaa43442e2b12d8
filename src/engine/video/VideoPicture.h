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

    // As it is meant to look, which differs from its size in pixels when those are not square or it is turned.
    Vec2 Shape() const;
    // Where a point of the picture as it is meant to look, from (0, 0) at its top left to (1, 1), lies in its planes.
    Vec2 Uv(Vec2 point) const;

    // Makes the painter's next quads show it; v = 0 is its top.
    void UseIn(Painter& painter);

private:
    void Upload();

    std::shared_ptr<const AVFrame> frame_;
    // The directions, on screen, of the planes' right and down; each is one of the four axes.
    Vec2 right_{1, 0};
    Vec2 down_{0, 1};
    bool uploaded_ = false;
    std::array<std::shared_ptr<Texture>, 3> planes_;
    MaterialPtr material_;
};

}  // namespace reelpath
