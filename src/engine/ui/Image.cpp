/*
 * Draws a sprite, or a plain quad without one, into the box it is given. Paint first works out the
 * box that the picture covers, then hands it to PaintSweep for a clockwise fill or to PaintSlices
 * for the rest, where the fill is a clipping box. The setters pass their fields through Changes; a
 * sprite of another size also marks the object as resized.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

namespace reelpath {

// The ratios tell how far the content can grow on each axis. A 50x50 content in a 200x100 frame
// has ratios 4 and 2: Contain takes 2 and gives 100x100, Cover takes 4 and gives 200x200, which
// overhangs by 50 above and below.
Box Fitted(const Box& frame, Vec2 content, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) return frame;
    const Vec2 ratio = frame.Size() / content;
    const float scale = fit == Image::Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return {frame.Center() - content * scale / 2.f, frame.Center() + content * scale / 2.f};
}

void Image::SetSprite(SpritePtr sprite) {
    // Cleared on a null sprite too, which is what makes Paint draw nothing afterwards.
    Changes::Repaint(plain_, false);
    // Compared before the move below empties the argument. A change to or from null counts as a
    // change of size.
    const bool sameSize = sprite && sprite_ && sprite->Size() == sprite_->Size();
    if (Changes::Repaint(sprite_, std::move(sprite)) && !sameSize) Object().MarkResized();
}

void Image::SetNativeSize() {
    if (sprite_) Rect().SetSize(sprite_->Size());
}

std::optional<float> Image::PreferredSize(int axis) const {
    return sprite_ ? std::optional(sprite_->Size()[axis]) : std::nullopt;
}

void Image::Paint(Painter& painter, const Box& box) {
    if ((!sprite_ && !plain_) || GetColor().a <= 0 || box.IsEmpty()) return;
    painter.Use(sprite_ ? sprite_->GetTexture() : nullptr, GetMaterial());
    const Box picture = sprite_ ? Fitted(box, sprite_->Size(), fit_) : box;
    if (fill_ == Fill::Clockwise) {
        PaintSweep(painter, picture);
    } else {
        // The fill is measured on the part of the picture inside the box, so with Cover the
        // overhang does not count towards it.
        PaintSlices(painter, picture, FilledPart(picture.Intersection(box)));
    }
}

// Cuts the box at a fraction of its size. At 0.25, FromRight keeps the part from x = 150 to 200 of
// a box 200 wide.
Box Image::FilledPart(const Box& box) const {
    switch (fill_) {
        case Fill::FromLeft: return {box.min, box.At({fillAmount_, 1})};
        case Fill::FromRight: return {box.At({1 - fillAmount_, 0}), box.max};
        case Fill::FromBottom: return {box.min, box.At({1, fillAmount_})};
        case Fill::FromTop: return {box.At({0, 1 - fillAmount_}), box.max};
        default: return box;
    }
}

void Image::PaintSlices(Painter& painter, const Box& box, const Box& visible) const {
    const Insets border = sprite_ ? sprite_->Border() : Insets{};
    const Vec2 spriteSize = sprite_ ? sprite_->Size() : Vec2(1);
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // In a box too small for them the corners shrink, keeping their shape.
    const Vec2 room = box.Size() / glm::max(low + high, 1e-3f);
    // Borders of 20 and 20 in a box 30 wide give 30 / 40 = 0.75, so both corners become 15 wide
    // and the middle column vanishes. The 1 keeps corners from growing in a large box.
    const float scale = std::min({room.x, room.y, 1.f});

    // Row 0 is the bottom one. Without a border the outer rows and columns have no extent, and the
    // middle slice alone covers the box.
    const Vec2 cuts[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
    const Vec2 uvCuts[] = {{0, 0}, low / spriteSize, 1.f - high / spriteSize, {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Box slice{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            const Box shown = slice.Intersection(visible);
            if (shown.IsEmpty()) continue;
            const Box uv{{uvCuts[column].x, uvCuts[row].y}, {uvCuts[column + 1].x, uvCuts[row + 1].y}};
            // Texture coordinates follow the unclipped slice, so a partial fill cuts the picture
            // off instead of squeezing it.
            const auto uvAt = [&](Vec2 point) { return uv.At((point - slice.min) / slice.Size()); };
            painter.AddQuad(shown, {uvAt(shown.min), uvAt(shown.max)}, GetColor());
        }
    }
}

void Image::PaintSweep(Painter& painter, const Box& box) const {
    const auto addAt = [&](Vec2 uv) { painter.AddVertex({box.At(uv), uv, GetColor()}); };
    const auto edgeAt = [](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the direction out to the edge of the square:
        // turn 0 gives (0.5, 1), the middle of the top, and turn 0.125 gives the corner (1, 1).
        return 0.5f + direction / std::max(std::abs(direction.x), std::abs(direction.y)) / 2.f;
    };
    // An eighth of a turn runs from the middle of a side to a corner, so each is one triangle.
    constexpr float kEighth = 0.125f;
    // The last triangle stops at the fill amount: 0.3 takes three, ending at 0.125, 0.25 and 0.3.
    for (float turn = 0; turn < fillAmount_; turn += kEighth) {
        addAt({0.5f, 0.5f});
        addAt(edgeAt(turn));
        addAt(edgeAt(std::min(turn + kEighth, fillAmount_)));
    }
}

}  // namespace reelpath
