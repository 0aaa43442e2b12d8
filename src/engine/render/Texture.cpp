/*
 * Owns a GL texture of fixed size with a single level. Content from memory goes through Upload,
 * which also renews the stamp.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/system/Window.h"

namespace reelpath {

// Sides are raised to at least 1, since GL refuses storage of size 0.
Texture::Texture(PixelSize size, Format format) : size_(glm::max(size, 1)), format_(format) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Rgba ? GL_RGBA8 : GL_R8, size_.x, size_.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The bytes are taken as they are, so alpha must be premultiplied beforehand.
Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.size) {
    Upload(bitmap.pixels.data(), bitmap.size.x * 4, 0, bitmap.size.y);
}

Texture::~Texture() {
    if (Window::Exists()) glDeleteTextures(1, &id_);
}

void Texture::Upload(const std::uint8_t* rows, int stride, int firstRow, int rowCount) {
    const bool rgba = format_ == Format::Rgba;
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL counts the row length in pixels: an RGBA stride of 12 bytes is 3. Alignment 1 lets gray
    // rows have any width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba ? stride / 4 : stride);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, size_.x, rowCount, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, rows);
    MarkChanged();
}

}  // namespace reelpath
