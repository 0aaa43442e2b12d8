// Stretches a texture made at run time, such as a camera's picture, over its rectangle. Without one it shows nothing.
#pragma once

#include "engine/ui/Graphic.h"

namespace reelpath {

class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return texture_; }
    void SetTexture(TexturePtr texture) { Changes::Repaint(texture_, std::move(texture)); }

    void Paint(Painter& painter, const Box& box) override {
        if (!texture_) return;
        painter.Use(texture_, GetMaterial());
        painter.AddQuad(box, Painter::kWholeTexture, GetColor());
    }

private:
    TexturePtr texture_;
};

}  // namespace reelpath
