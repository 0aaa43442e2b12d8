/*
 * Draws each glyph once, turns it into a distance field and packs it into square pages. Get looks
 * a glyph up and calls Add for a new one; Add has it rendered, pads it, asks Reserve for a place
 * and notes which rows changed. Glyphs stand side by side on shelves that are stacked up the page,
 * and only the last page is still being filled.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/text/DistanceField.h"
#include "engine/text/FontFace.h"

namespace reelpath {
namespace {

// One pixel past the spread, so that filtering at a quad's rim finds only "far outside", also in the next glyph.
constexpr int kMargin = GlyphAtlas::kSpreadPixels + 1;

void CopyRows(const std::vector<std::uint8_t>& from, PixelSize size, std::vector<std::uint8_t>& to, int toWidth,
              PixelSize corner) {
    for (int y = 0; y < size.y; ++y) std::copy_n(&from[y * size.x], size.x, &to[(corner.y + y) * toWidth + corner.x]);
}

}  // namespace

const std::optional<GlyphAtlas::Glyph>& GlyphAtlas::Get(const FontFace& face, unsigned glyph) {
    // The entry is made before the glyph is drawn. One without ink stays empty and is not rendered
    // again.
    const auto [entry, isNew] = glyphs_.try_emplace({&face, glyph});
    if (isNew) entry->second = Add(face, glyph);
    return entry->second;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows(int page) {
    return std::exchange(pages_.at(page).changed, {});
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Add(const FontFace& face, unsigned glyph) {
    const Coverage coverage = face.Render(glyph, kPixelsPerEm);
    const PixelSize size = coverage.size + 2 * kMargin;
    // Returns before Reserve, so such a glyph takes no room. What passes is sure to fit an empty
    // page.
    if (coverage.pixels.empty() || size.x > kPageSize || size.y > kPageSize) return std::nullopt;

    // The zeros around the copy are the empty rim that DistanceField requires. A glyph of 30 by 40
    // pixels becomes 58 by 68.
    std::vector<std::uint8_t> padded(size.x * size.y);
    CopyRows(coverage.pixels, coverage.size, padded, size.x, PixelSize(kMargin));
    // This may add a page, so the last page is looked up only afterwards.
    const PixelSize corner = Reserve(size);
    Page& page = pages_.back();
    CopyRows(DistanceField(padded, size, kSpreadPixels), size, page.pixels, kPageSize, corner);

    // Shelves only move up, so the first changed row stays the first.
    if (page.changed.count == 0) page.changed.first = corner.y;
    // With rows 100 to 159 pending, a glyph of 50 rows at 160 raises the count to 160 + 50 - 100 =
    // 110.
    page.changed.count = std::max(page.changed.count, corner.y + size.y - page.changed.first);

    const auto boxAt = [&](PixelSize min, float unit) { return Box{Vec2(min) / unit, Vec2(min + size) / unit}; };
    return Glyph{boxAt(coverage.corner - kMargin, kPixelsPerEm), boxAt(corner, kPageSize), PageCount() - 1};
}

PixelSize GlyphAtlas::Reserve(PixelSize size) {
    // A full shelf is closed at the height of its tallest glyph. From (2000, 70) on a shelf 60
    // high, a glyph 58 wide moves to (0, 130).
    if (cursor_.x + size.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (pages_.empty() || cursor_.y + size.y > kPageSize) {
        pages_.emplace_back().pixels.resize(kPageSize * kPageSize);
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }
    const PixelSize corner = cursor_;
    cursor_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return corner;
}

}  // namespace reelpath
