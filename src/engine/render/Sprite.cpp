/*
 * Takes the size from the file's header at construction, so layout can use it before any pixels
 * are decoded.
 */
#include "engine/render/Sprite.h"

#include "engine/system/Log.h"

namespace reelpath {

Sprite::Sprite(Path file, Insets border)
    : file_(std::move(file)), name_(file_.stem()), size_(Bitmap::ReadPngSize(file_)), border_(border) {}

const TexturePtr& Sprite::GetTexture() const {
    if (!texture_) {
        // This transparent pixel remains if loading fails, and being cached it prevents another
        // try.
        Bitmap bitmap{{1, 1}, {0, 0, 0, 0}};
        Log::Guarded([&] { bitmap = Bitmap::LoadPng(file_); });
        bitmap.PremultiplyAlpha();
        texture_ = std::make_shared<Texture>(bitmap);
    }
    return texture_;
}

}  // namespace reelpath
