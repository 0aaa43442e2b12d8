// A texture that can be drawn into.
#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace reelpath {

class RenderTarget : public Texture {
public:
    explicit RenderTarget(PixelSize size);
    ~RenderTarget() override;

    // Sends what is drawn next here.
    void Bind();

    Bitmap Read() const;

private:
    unsigned framebuffer_ = 0;
};

using RenderTargetPtr = std::shared_ptr<RenderTarget>;

}  // namespace reelpath
