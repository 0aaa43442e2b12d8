/*
 * Draws the current picture of a player as one quad, fitted to the box and cut to it. SetPlayer
 * also enters the display in the player's list, where the player looks to tell whether it is
 * covered.
 */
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
    if (shown.IsEmpty()) return;
    picture.UseIn(painter);
    painter.SetOpaque(GetColor().a == 1);
    // Each corner finds its place in the planes, since a turned picture runs along other axes.
    for (MeshVertex corner : QuadVertices(shown, Painter::kWholeTexture, GetColor())) {
        // Measured against the whole picture, so that cutting crops instead of squeezing; y is
        // flipped because Uv counts from the top.
        corner.uv = picture.Uv(Vec2(corner.position.x - whole.min.x, whole.max.y - corner.position.y) / whole.Size());
        painter.AddVertex(corner);
    }
}

}  // namespace reelpath
