#include "engine/video/VideoDisplay.h"

#include "engine/video/VideoPlayer.h"

namespace reelpath {

VideoPlayer* VideoDisplay::Player() const {
    return player_.Get();
}

void VideoDisplay::SetPlayer(Ref<VideoPlayer> player) {
    if (Changes::Repaint(player_, std::move(player)) && player_) player_->displays_.emplace_back(this);
}

void VideoDisplay::Paint(Painter& painter, const Box& box) {
    if (!player_ || !player_->HasPicture()) return;
    VideoPicture& picture = player_->picture_;
    const Box whole = Fitted(box, picture.Shape(), fit_);
    const Box shown = whole.Intersection(box);
    const auto uvAt = [&](Vec2 point) { return Vec2(point.x - whole.min.x, whole.max.y - point.y) / whole.Size(); };
    picture.UseIn(painter);
    painter.SetOpaque(GetColor().a == 1);
    painter.AddQuad(shown, {uvAt(shown.min), uvAt(shown.max)}, GetColor());
}

}  // namespace reelpath
