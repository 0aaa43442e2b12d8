/*
 * Places text and looks at what reaches the atlas: a glyph's pixels, the rows reported as changed
 * and the way pages fill. Placing a ShapedText draws its new glyphs into the atlas of the living
 * FontLibrary, and TakeChangedRows hands over a page's rows and starts afresh.
 */
#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace reelpath {
namespace {

class Atlas : public testing::Test {
protected:
    static std::vector<PlacedGlyph> Place(std::string_view text, float size = 32) {
        return ShapedText(text, {}).Place(size, {}, {0, 1}, false);
    }

    // The fraction runs from 0 to 1 across the glyph's quad. Pixels lie row after row, so row 2,
    // column 5 is at 2 * kPageSize + 5.
    int ValueAt(const PlacedGlyph& glyph, Vec2 fraction) const {
        const PixelSize pixel(glyph.uv.At(fraction) * float{GlyphAtlas::kPageSize});
        return atlas.Pixels(glyph.page)[pixel.y * GlyphAtlas::kPageSize + pixel.x];
    }

    FontLibrary library{REELPATH_GAME_DIR "/Resources"};
    GlyphAtlas& atlas = library.Atlas();
};

TEST_F(Atlas, AGlyphStandsUprightAndFadesOutWithinItsQuad) {
    const PlacedGlyph letter = Place("L").at(0);
    // The foot of the L is at low y and its stem on the left, so a flipped or mirrored glyph fails
    // here.
    EXPECT_GT(ValueAt(letter, {0.7, 0.22}), 128);
    EXPECT_GT(ValueAt(letter, {0.3, 0.75}), 128);
    EXPECT_LT(ValueAt(letter, {0.7, 0.78}), 30);
    EXPECT_LE(ValueAt(letter, {0, 0.5}), 1);
    EXPECT_LE(ValueAt(letter, {0.5, 0}), 1);
}

TEST_F(Atlas, OnlyPlacingANewGlyphChangesRows) {
    ShapedText("語.", {}).Measure(32, 10);
    EXPECT_EQ(atlas.PageCount(), 0);

    const Box uv = Place("語.").at(0).uv;
    const GlyphAtlas::Rows rows = atlas.TakeChangedRows(0);
    EXPECT_EQ(rows.first, uv.min.y * GlyphAtlas::kPageSize);
    EXPECT_EQ(rows.count, uv.Size().y * GlyphAtlas::kPageSize);
    // Another size reuses the same place in the atlas, so no rows change.
    EXPECT_EQ(Place("語", 90).at(0).uv, uv);
    EXPECT_EQ(atlas.TakeChangedRows(0).count, 0);
}

TEST_F(Atlas, FillsFurtherPagesWithoutOverlapAndReportsEveryRow) {
    std::vector<PlacedGlyph> all;
    for (char32_t next = U'一'; atlas.PageCount() < 2;) {
        std::u32string batch;
        while (batch.size() < 30) batch += next++;
        const std::vector<PlacedGlyph> glyphs = Place(ToUtf8(batch));
        std::vector<GlyphAtlas::Rows> changed;
        // A batch may begin on one page and end on the next, so the rows of every page are taken.
        for (int page = 0; page < atlas.PageCount(); ++page) changed.push_back(atlas.TakeChangedRows(page));

        for (const PlacedGlyph& glyph : glyphs) {
            const auto [first, count] = changed.at(glyph.page);
            ASSERT_GE(glyph.uv.min.y * GlyphAtlas::kPageSize, first);
            ASSERT_LE(glyph.uv.max.y * GlyphAtlas::kPageSize, first + count);
            ASSERT_EQ(glyph.uv.Intersection({{0, 0}, {1, 1}}), glyph.uv);
            ASSERT_TRUE(std::ranges::all_of(all, [&](const PlacedGlyph& other) {
                return other.page != glyph.page || other.uv.Intersection(glyph.uv).IsEmpty();
            }));
            // Added after its check, so that a glyph is not compared with itself but is with the
            // others of its batch.
            all.push_back(glyph);
        }
    }
}

}  // namespace
}  // namespace reelpath
