/*
 * Checks how ParseMarkup splits a text into characters and spans of colour and alpha, and that
 * whatever is not a complete, known tag stays in the text.
 */
#include <gtest/gtest.h>

#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace reelpath {
namespace {

TEST(Markup, ColorsNestAndAnUnclosedOneRunsToTheEnd) {
    const MarkedText text = ParseMarkup("語<color=red>b<color=#00ff0080>c</color>d</color>e<color=#FFF0BC>fg");
    ASSERT_EQ(text.characters, U"語bcdefg");
    const Color red{1, 0, 0, 1};
    const Color cream = Color::FromBytes(255, 240, 188);
    // One entry for each character: the inner </color> brings back red for d, e has no colour, and
    // the unclosed cream covers f and g.
    const std::optional<Color> expected[] = {{}, red, Color::FromBytes(0, 255, 0, 128), red, {}, cream, cream};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(text.SpanAt(i).color, expected[i]) << i;
}

TEST(Markup, AlphaHoldsAcrossColorsUntilTheNextAlpha) {
    const MarkedText text = ParseMarkup("a<color=#102030><alpha=#33>b</color>c<alpha=#00><alpha=#FF>d");
    ASSERT_EQ(text.characters, U"abcd");
    // #33 is 51 of 255, or 0.2, and outlasts </color>. Of two alphas in a row the later one
    // counts.
    const std::optional<float> expected[] = {{}, 0.2f, 0.2f, 1.f};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(text.SpanAt(i).alpha, expected[i]) << i;
}

TEST(Markup, AnythingElseIsLiteral) {
    for (const char* literal : {"1 < 2 > 0", "<", "<>", "<b>x</b>", "x</color>", "<color=#FF0000", "<color=>",
                                "<color=#F00>", "<color=#GG0000>", "<alpha=#3>", "<alpha=#333>", "<alpha=#-1>"}) {
        const MarkedText text = ParseMarkup(literal);
        EXPECT_EQ(ToUtf8(text.characters), literal);
        EXPECT_TRUE(text.spans.empty()) << literal;
    }
    // The first < starts no tag and stays, but the tag right after it is still read.
    EXPECT_EQ(ParseMarkup("<<color=red>3").characters, U"<3");
}

}  // namespace
}  // namespace reelpath
