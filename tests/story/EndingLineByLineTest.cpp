// The line-by-line reveal on a label of its own: the tags that it writes, the text that it must not read as tags,
// and lines that overlap.
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "story/LineByLineDisplay.h"
#include "story/StoryTypes.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The characters that the label shows, without the joiners that keep a "<" from opening a tag.
std::u32string Shown(const std::string& text) {
    std::u32string shown = ParseMarkup(text).characters;
    std::erase(shown, U'\u2060');
    return shown;
}

TEST(EndingLineByLine, ALineIsWrappedInItsAlphaAndItsOwnAnglesStayText) {
    struct Case {
        std::string line;
        int alpha;
        std::string_view expected;
    };
    const Case cases[] = {
        {"The roof leaks.", 0x33, "<alpha=#33>The roof leaks.\n"},
        {"", 0xBF, "<alpha=#BF>\n"},
        {"a<b", 0x7A, "<alpha=#7A>a<\u2060b\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(LineByLineDisplay::LineAt(c.alpha, c.line), c.expected) << c.line;

    // Tags in a table's text show as they stand, and leave the line at the alpha written for it.
    const std::string sly = "<color=red>red</color> <alpha=#00>gone";
    const MarkedText marked = ParseMarkup(LineByLineDisplay::LineAt(0x33, sly));
    EXPECT_EQ(Shown(LineByLineDisplay::LineAt(0x33, sly)), ToUtf32(sly + "\n"));
    ASSERT_EQ(marked.spans.size(), 1u);
    EXPECT_FALSE(marked.spans[0].color);
    EXPECT_FLOAT_EQ(*marked.spans[0].alpha, 0x33 / 255.f);
}

class EndingLineByLineOnScreen : public EngineTest {
protected:
    EndingLineByLineOnScreen() { AddStoryTypes(LayoutTypes::Get()); }

    LineByLineDisplay& ShowDisplay(std::string_view times) {
        Show(fmt::format(R"(<Label name="Desc" size="1200 600" markup="true" wrap="true" fontSize="36" color="ink">
                              <LineByLineDisplay {}/></Label>)",
                         times));
        return Find<LineByLineDisplay>("Desc");
    }
    std::string Text() { return Find<Label>("Desc").Text(); }
};

TEST_F(EndingLineByLineOnScreen, EmptyLinesAreKeptAndAFadeThatOutlastsTheDelayEndsWhenTheNextLineStarts) {
    LineByLineDisplay& display = ShowDisplay(R"(delayBetweenLines="0.5" fadeTime="1")");
    int ends = 0;
    display.OnLineEnd = [&] { ++ends; };
    display.ResetValue("one\n\nthree");
    EXPECT_THAT(display.lines, ElementsAre("one", "", "three"));
    EXPECT_EQ(Text(), "");

    display.Display();
    EXPECT_EQ(Text(), "<alpha=#33>one\n");
    game.Advance(0.25s);
    EXPECT_EQ(ends, 0);
    const std::string halfway = Text();
    EXPECT_NE(halfway, "<alpha=#33>one\n");
    EXPECT_NE(halfway, "<alpha=#BF>one\n");

    game.Advance(0.3s);
    EXPECT_TRUE(Text().starts_with("<alpha=#BF>one\n<alpha=#")) << Text();
    game.Advance(0.5s);
    EXPECT_EQ(ends, 1);
    game.Advance(1.5s);
    EXPECT_EQ(Text(), "<alpha=#BF>one\n<alpha=#BF>\n<alpha=#BF>three\n");
    EXPECT_EQ(ends, 1);
}

TEST_F(EndingLineByLineOnScreen, ResettingStopsARevealUnderWay) {
    LineByLineDisplay& display = ShowDisplay("");
    EXPECT_EQ(display.delayBetweenLines, 1);
    EXPECT_EQ(display.fadeTime, 1);
    display.ResetValue("first\nsecond");
    display.Display();
    game.Advance(0.4s);
    display.ResetValue("other");
    game.Advance(2s);
    EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace reelpath
