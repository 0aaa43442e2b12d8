/*
 * Checks how ShapedText measures, breaks, aligns and places text with the game's fonts. A text is
 * shaped once with its style, while size, width and alignment come with each call, so one object
 * serves many sizes. It relies on the fixture's FontLibrary, whose language holds for styles that
 * name none.
 */
#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace reelpath {
namespace {

constexpr float kSize = 20;
// The height of a line at kSize and a line spacing of 1: 1.3 times the size.
constexpr float kLine = 26;
constexpr Vec2 kTopLeft{0, 1};

class TextLayout : public testing::Test {
protected:
    static float Width(std::string_view text) { return ShapedText(text, {}).Measure(kSize).x; }

    static std::vector<PlacedGlyph> Place(std::string_view text, const TextStyle& style = {}) {
        return ShapedText(text, style).Place(kSize, {}, kTopLeft, false);
    }

    // The number of glyphs with ink in each line.
    static std::vector<int> Lines(std::string_view text, float width = 1000) {
        const ShapedText shaped(text, {});
        std::vector<int> counts(std::lround(shaped.Measure(kSize, width).y / kLine));
        for (const PlacedGlyph& glyph : shaped.Place(kSize, {{0, -1}, {width, 0}}, kTopLeft, true)) {
            ++counts.at(static_cast<size_t>(-glyph.quad.Center().y / kLine));
        }
        return counts;
    }

    FontLibrary library{REELPATH_GAME_DIR "/Resources"};
};

TEST_F(TextLayout, MeasuresLinesAndSpacing) {
    EXPECT_EQ(ShapedText().Measure(kSize), Vec2(0, kLine));
    EXPECT_EQ(ShapedText("", {.lineSpacing = 2}).Measure(kSize), Vec2(0, 2 * kLine));
    const Vec2 size = ShapedText("一\n一二三", {.lineSpacing = 2}).Measure(kSize);
    EXPECT_FLOAT_EQ(size.x, 3 * kSize);
    EXPECT_FLOAT_EQ(size.y, 4 * kLine);
    // The line breaks after 一二, and the spaces at its end do not count: 2 ems, not 2.5. The next
    // check shows that a trailing space does count when nothing wraps.
    EXPECT_FLOAT_EQ(ShapedText("一二    三", {}).Measure(kSize, 2.5f * kSize).x, 2 * kSize);
    EXPECT_GT(Width("a "), Width("a"));
}

TEST_F(TextLayout, BreaksByEachLanguagesRules) {
    const struct {
        const char* language;
        const char* text;
        // The width to wrap at, in multiples of the font size. At 4.5, or 90 units, "one two" fits
        // with its 6 inked glyphs and "three" goes to the next line.
        float ems;
        std::vector<int> lines;
    } cases[] = {
        {"en", "one two three", 4.5, {6, 5}},
        {"en", "a mmmmm b", 3, {1, 3, 3}},
        {"en", "a\nbb\r\nccc\n\nd\n", 50, {1, 2, 3, 0, 1, 0}},
        {"en", "mm      \nm", 2, {2, 1}},
        {"zh-Hans", "你好世界你", 3, {3, 2}},
        {"zh-Hans", "你好吗？很好", 3, {2, 3, 1}},
        {"zh-Hans", "他说“你好”", 3, {2, 2, 2}},
        {"zh-Hant", "他說「好」", 3, {2, 3}},
        {"ja", "これは、ちょっと", 3, {2, 2, 3, 1}},
        {"ja", "あのコーヒー", 3, {2, 2, 2}},
        {"ko", "나는 학교에 간다", 4.5, {2, 3, 2}},
        {"ko", "나는 100개를", 4.5, {2, 5}},
        {"ko", "안녕하세요", 3, {3, 2}},
    };
    for (const auto& [language, text, ems, lines] : cases) {
        // Must come before Lines shapes the text, as the same characters may break differently in
        // another language.
        library.SetLanguage(language);
        EXPECT_EQ(Lines(text, ems * kSize), lines) << text;
    }
}

TEST_F(TextLayout, ATextFitsItsOwnWidthAnywhere) {
    const ShapedText text("Waves of 語と한글, AVAST", {});
    for (float size = 7; size < 150; size += 1.37f) {
        const Vec2 natural = text.Measure(size);
        const float left = 3000.1f;
        EXPECT_EQ(text.Measure(size, natural.x), natural);
        // Near 3000 a float moves in steps of about 0.00024, so the width comes back slightly off.
        // That must not wrap the text, while 0.1 less must.
        EXPECT_EQ(text.Measure(size, left + natural.x - left), natural);
        EXPECT_GT(text.Measure(size, natural.x - 0.1f).y, natural.y);
    }
}

TEST_F(TextLayout, AlignsEachLineByItself) {
    const ShapedText text("回回回\n回", {});
    const Box box{{100, 200}, {300, 300}};
    const struct {
        // Centres of the first and last glyph. In the middle case the block is 60 wide and 52 high
        // around (200, 250): the first line starts at 170, so its first glyph is at 180, and the
        // single glyph below is centred at 200 by itself.
        Vec2 align, first, last;
    } cases[] = {
        {{0, 1}, {110, 287}, {110, 261}},
        {{0.5, 0.5}, {180, 263}, {200, 237}},
        {{1, 0}, {250, 239}, {290, 213}},
    };
    for (const auto& [align, first, last] : cases) {
        const std::vector<PlacedGlyph> glyphs = text.Place(kSize, box, align, true);
        ASSERT_EQ(glyphs.size(), 4u);
        EXPECT_LT(glm::distance(glyphs.front().quad.Center(), first), 0.6f);
        EXPECT_LT(glm::distance(glyphs.back().quad.Center(), last), 0.6f);
    }
}

TEST_F(TextLayout, ShapesEachScriptOfAMixedText) {
    // A and V move closer together even after a character of another script.
    EXPECT_LT(Width("語AV"), Width("語A") + Width("V") - 0.1f);
    EXPECT_EQ(Place("a\u1112\u1161\u11AB").size(), 2u);  // three jamo make one syllable
    EXPECT_FLOAT_EQ(Width("A\nV"), Width("A"));
}

TEST_F(TextLayout, LanguageAndWeightPickTheGlyphs) {
    library.SetLanguage("ja");
    const Box japanese = Place("直").at(0).uv;
    // A glyph keeps one place in the atlas, so differing uv boxes mean that different glyphs were
    // picked.
    EXPECT_NE(Place("直", {.bold = true}).at(0).uv, japanese);
    const Box chinese = Place("直", {.language = "zh-Hans"}).at(0).uv;
    EXPECT_NE(chinese, japanese);
    library.SetLanguage("zh-Hans");
    EXPECT_EQ(Place("直").at(0).uv, chinese);
    library.SetLanguage("en");
    EXPECT_LT(Width("’"), kSize / 2);
}

TEST_F(TextLayout, MarkupReachesTheGlyphsOnlyWhenAskedFor) {
    const std::string_view text = "語 f<color=red>i</color><alpha=#33>x";
    const std::vector<PlacedGlyph> glyphs = Place(text, {.markup = true});
    ASSERT_EQ(glyphs.size(), 4u);
    // Colour and alpha are set independently: i has a colour but no alpha, x the reverse. The
    // space places no glyph, so f is at index 1.
    EXPECT_FALSE(glyphs[1].color || glyphs[2].alpha || glyphs[3].color);
    EXPECT_EQ(glyphs[2].color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(glyphs[3].alpha, 0.2f);
    // Without markup the tags are ordinary text, and all 34 characters other than the space place
    // a glyph.
    EXPECT_EQ(Place(text).size(), 34u);
}

TEST_F(TextLayout, CaretsAndPositionsAgree) {
    const ShapedText text("a語 fi한", {});
    // Six characters have seven caret positions, and a point one unit to either side of a caret
    // must lead back to it, also between f and i.
    for (size_t i = 0; i <= 6; ++i) {
        EXPECT_EQ(text.CharacterAt(kSize, text.CaretX(kSize, i) - 1), i);
        EXPECT_EQ(text.CharacterAt(kSize, text.CaretX(kSize, i) + 1), i);
    }
    EXPECT_FLOAT_EQ(text.CaretX(kSize, 99), text.Measure(kSize).x);
    // The e and its combining accent act as one: past their middle the caret goes behind both, to
    // 2, never between them.
    EXPECT_EQ(ShapedText("e\u0301x", {}).CharacterAt(kSize, Width("e") * 0.6f), 2u);
    EXPECT_EQ(ShapedText().CaretX(kSize, 3), 0);
    EXPECT_EQ(ShapedText().CharacterAt(kSize, 50), 0u);
}

TEST_F(TextLayout, OddInputIsHarmless) {
    using namespace std::string_view_literals;
    EXPECT_EQ(Lines("a\tb\0\x01\x0B\x7Fz"sv), std::vector{3});
    EXPECT_EQ(Lines("\xFF\n\u0301שלום😀").size(), 2u);
    // When nothing fits, each character still gets a line of its own, and the space adds none.
    for (const float width : {0.f, -5.f}) EXPECT_EQ(Lines("ab c", width), std::vector({1, 1, 1}));
    const ShapedText text("ab c", {});
    // A size of 0 gives zeros and no glyphs, not a division by zero.
    EXPECT_EQ(text.Measure(0, 0), Vec2(0));
    EXPECT_TRUE(text.Place(0, {}, kTopLeft, true).empty());
    EXPECT_EQ(text.CharacterAt(0, 5), 0u);
}

TEST_F(TextLayout, AVeryLongTextWrapsEvenlyToItsEnd) {
    std::string text;
    for (int i = 0; i < 50'000; ++i) text += "語あ";
    // 100,000 characters at ten to a line make 10,000 full lines; rounding that built up along the
    // text would show as an uneven one.
    EXPECT_EQ(Lines(text, 10 * kSize), std::vector(10'000, 10));
}

}  // namespace
}  // namespace reelpath
