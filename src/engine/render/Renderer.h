// Draws batches and copies pictures on the graphics device, and keeps what all drawing shares.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/RenderTarget.h"
#include "engine/system/Service.h"

namespace reelpath {

class Renderer : public Service<Renderer> {
public:
    Renderer();

    // Where the calls below draw; null is the window.
    void SetTarget(RenderTarget* target);
    void Clear(Color color);
    void Draw(const Batch& batch);

    // Stretches `source` over all of `destination`, through one pass of `material` if there is one.
    void Blit(const Texture& source, RenderTarget* destination, const MaterialPtr& material = {}, int pass = 0);

    // A target with undefined content. Letting go of it hands it back for reuse.
    RenderTargetPtr TemporaryTarget(PixelSize size);

    const TexturePtr& White() const { return white_; }
    const MaterialPtr& SpriteMaterial() const { return spriteMaterial_; }

    // Draws glyphs: `extra` holds how far to grow them and how much to blur their edge, both in em.
    const MaterialPtr& TextMaterial() const { return textMaterial_; }
    // A page of the glyph atlas, brought up to date.
    TexturePtr GlyphPage(int page);

private:
    void Submit(const Batch& batch, int pass);

    TexturePtr white_;
    MaterialPtr spriteMaterial_;
    MaterialPtr textMaterial_;
    std::vector<std::shared_ptr<Texture>> glyphPages_;
    std::vector<RenderTargetPtr> temporaryTargets_;
};

}  // namespace reelpath
