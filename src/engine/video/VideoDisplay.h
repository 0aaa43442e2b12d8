// Shows a player's picture, keeping its shape. Without a picture it draws nothing.
#pragma once

#include "engine/ui/Image.h"

namespace reelpath {

class VideoPlayer;

class VideoDisplay : public Graphic {
public:
    VideoPlayer* Player() const;
    void SetPlayer(Ref<VideoPlayer> player);
    void SetFit(Image::Fit fit) { Changes::Repaint(fit_, fit); }

    void Paint(Painter& painter, const Box& box) override;

private:
    Ref<VideoPlayer> player_;
    Image::Fit fit_ = Image::Fit::Contain;
};

}  // namespace reelpath
