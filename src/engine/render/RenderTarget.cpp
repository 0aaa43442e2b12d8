/*
 * Attaches a framebuffer to the texture's own storage, so what is drawn can be sampled without a
 * copy. Creation and Read use the read binding and leave the current drawing target alone.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/system/Window.h"

namespace reelpath {

RenderTarget::RenderTarget(PixelSize size) : Texture(size) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);
}

RenderTarget::~RenderTarget() {
    if (Window::Exists()) glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::Bind() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, Size().x, Size().y);
    // The stamp changes here, once per Bind, and not with each draw that follows.
    MarkChanged();
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap{Size(), std::vector<std::uint8_t>(size_t{4} * Size().x * Size().y)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // GL delivers the bottom row first, which is a Bitmap's order.
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace reelpath
