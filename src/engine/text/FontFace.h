// One face of a font file. It turns characters into glyphs, and glyphs into pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/system/Files.h"
#include "engine/system/Math.h"

namespace reelpath {

struct ShapedGlyph {
    unsigned id = 0;
    std::uint32_t character = 0;  // the first of its cluster
    float advance = 0;            // em
    Vec2 offset{0};               // em
};

// How much of each pixel a glyph covers, bottom row first.
struct Coverage {
    PixelSize corner{0};  // bottom-left, from the glyph's origin
    PixelSize size{0};
    std::vector<std::uint8_t> pixels;
};

class FontFace {
public:
    // Throws an Error that names the file.
    FontFace(const Path& file, int index);
    ~FontFace();

    // The glyphs in the order of their characters, to be set from left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::string_view language) const;

    // Empty for a glyph that has no ink or cannot be drawn.
    Coverage Render(unsigned glyph, int pixelsPerEm) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace reelpath
