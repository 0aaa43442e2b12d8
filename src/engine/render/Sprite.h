// A named picture of the game's art. Its pixels are read when it is first drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace reelpath {

class Sprite {
public:
    // Throws an Error when the file is no picture.
    Sprite(Path file, Insets border);

    // The file's name without folder and extension.
    const std::string& Name() const { return name_; }
    Vec2 Size() const { return size_; }

    // The edges that keep their size when the sprite is drawn in nine slices.
    const Insets& Border() const { return border_; }

    // A picture that turns out damaged is logged once and drawn as nothing.
    const TexturePtr& GetTexture() const;

private:
    Path file_;
    std::string name_;
    Vec2 size_;
    Insets border_;
    mutable TexturePtr texture_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace reelpath
