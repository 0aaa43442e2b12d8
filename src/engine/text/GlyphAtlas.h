// Pages of signed-distance glyphs, one byte to a pixel, filled on demand. One picture of a glyph serves every font
// size. The renderer copies the changed rows to its textures.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/system/Math.h"

namespace reelpath {

class FontFace;

class GlyphAtlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kPixelsPerEm = 64;
    static constexpr int kSpreadPixels = 13;
    // The distance in em that the bytes 128 ± 127 cover on each side of the edge. Inside is brighter.
    static constexpr float kSpread = static_cast<float>(kSpreadPixels) / kPixelsPerEm;

    struct Rows {
        int first = 0;
        int count = 0;
    };

    struct Glyph {
        Box quad;  // in em from the glyph's origin, the spread included
        Box uv;
        int page = 0;
    };

    // Draws the glyph when first asked. None for a glyph without ink. `face` must outlive the atlas's use.
    const std::optional<Glyph>& Get(const FontFace& face, unsigned glyph);

    int PageCount() const { return static_cast<int>(pages_.size()); }

    // Row 0 is v = 0.
    std::span<const std::uint8_t> Pixels(int page) const { return pages_.at(page).pixels; }

    // The rows written since the last call.
    Rows TakeChangedRows(int page);

private:
    struct Page {
        std::vector<std::uint8_t> pixels;
        Rows changed;
    };

    std::optional<Glyph> Add(const FontFace& face, unsigned glyph);
    PixelSize Reserve(PixelSize size);

    std::map<std::pair<const FontFace*, unsigned>, std::optional<Glyph>> glyphs_;
    std::vector<Page> pages_;
    PixelSize cursor_{0};  // the next free corner on the last page's open shelf
    int shelfHeight_ = 0;
};

}  // namespace reelpath
