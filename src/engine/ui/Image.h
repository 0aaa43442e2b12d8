// Shows a sprite, or a plain colour when it has none. A sprite with a border is drawn in nine slices.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace reelpath {

class Image : public Graphic {
public:
    // Where a partly filled image begins; Clockwise sweeps round from the top.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise };

    // Contain and Cover keep the sprite's shape: the first leaves a margin, the second cuts off what overhangs.
    enum class Fit { Stretch, Contain, Cover };

    const SpritePtr& GetSprite() const { return sprite_; }
    // After a sprite, null shows nothing: a missing picture must not turn into a white box.
    void SetSprite(SpritePtr sprite);
    void SetNativeSize();

    void SetFit(Fit fit) { Changes::Repaint(fit_, fit); }
    void SetFill(Fill fill) { Changes::Repaint(fill_, fill); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Changes::Repaint(fillAmount_, Clamp01(amount)); }

    std::optional<float> PreferredSize(int axis) const override;
    void Paint(Painter& painter, const Box& box) override;

private:
    Box FilledPart(const Box& box) const;
    void PaintSlices(Painter& painter, const Box& box, const Box& visible) const;
    void PaintSweep(Painter& painter, const Box& box) const;

    SpritePtr sprite_;
    bool plain_ = true;
    Fit fit_ = Fit::Stretch;
    Fill fill_ = Fill::None;
    float fillAmount_ = 1;
};

// The box of `content`'s shape that fits `frame` in the given way, centred on it.
Box Fitted(const Box& frame, Vec2 content, Image::Fit fit);

}  // namespace reelpath
