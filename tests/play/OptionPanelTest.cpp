/*
 * Measures how the play form lays out a row of two to five options when the first label is long or
 * short. SetUp writes the two words and opens a story; Build then hands the form's option panel a
 * made-up drama, so no clip has to reach its options first. The expected widths are either fixed
 * or follow from the text's own width.
 */
#include "core/content/RowJson.h"
#include "engine/system/Window.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"
#include "play/PlayForm.h"
#include "play/PlayTest.h"

namespace reelpath {
namespace {

constexpr int kShort = 108;
constexpr int kLong = 109;

class OptionRow : public PlayTest {
protected:
    void SetUp() override {
        WriteTable("Word_en", fmt::format(R"({{"Id":{},"text":"Wait"}}
{{"Id":{},"text":"Tell her everything about the letter, the key and the night the lights went out"}})",
                                          kShort, kLong));
        PlayTest::SetUp();
        SetLanguage(Language::English);
        Open(14);
    }

    // Builds the row of options with these words.
    void Build(std::initializer_list<int> words) {
        // The words kLong and kShort add "option1":109 and "option2":108; the closing brace comes
        // only when the text is parsed.
        std::string drama = R"({"Id":900,"storyId":14,"task":3)";
        for (int number = 1; const int word : words) drama += fmt::format(R"(,"option{}":{})", number++, word);
        row_ = RowJson::DeserializeObject<DRDrama>(drama + "}");
        Widgets::FindForm("PlayForm").Require<PlayForm>().Options().OnSetOpt(row_);
    }
    static SceneObject& Button(int number) { return Widgets::Find(fmt::format("PlayForm:**/btn_opt{}", number)); }
    static float Width(int number, const char* part) { return Button(number).Find(part).Rect().Width(); }
    static float TextWidth(int number) { return Button(number).Find<Label>("Normal/Name").PreferredWidth(); }
    static float Height(int number) { return Button(number).Find<Label>("Normal/Name").PreferredHeight(); }

private:
    // Held by the fixture, so that the row given to the panel outlives Build.
    DRDrama row_;
};

TEST_F(OptionRow, WrapsOnlyALabelTooLongForItsShareOfTheRow) {
    struct Case {
        std::initializer_list<int> words;
        // For the first button: its look and underline, or 0 where they follow its text.
        float look, underline;
        // What the look adds to its text, read only where `look` is 0.
        float padding;
    };
    // The wrapped looks are equal shares of one width: 3 x 597, 4 x 448 and 5 x 358 all come to
    // about 1791. Their underlines are 64 narrower.
    const Case cases[] = {
        {{kLong, kShort}, 0, 0, 80},
        {{kLong, kShort, kShort}, 597, 533, 0},
        {{kLong, kShort, kShort, kShort}, 448, 384, 0},
        {{kLong, kShort, kShort, kShort, kShort}, 358, 294, 0},
        {{kShort, kShort, kShort, kShort, kShort}, 0, 0, 64},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.words.size());
        Build(each.words);
        const float look = each.look ? each.look : TextWidth(1) + each.padding;
        const float underline = each.underline ? each.underline : TextWidth(1);
        for (const char* state : {"Normal", "Select", "Lock", "LockSelect"}) EXPECT_FLOAT_EQ(Width(1, state), look);
        EXPECT_FLOAT_EQ(Width(1, "Select/Name/Underline"), underline);
        EXPECT_FLOAT_EQ(Width(1, "LockSelect/Name/Underline"), underline);
        EXPECT_EQ(Button(1).Rect().Size(), Vec2(look, 58));
        // The second button has the short word in every row, so its height is that of a single
        // line.
        EXPECT_EQ(Height(1) > Height(2), each.look > 0);
        EXPECT_FLOAT_EQ(Width(2, "Normal"), TextWidth(2) + (each.words.size() > 2 ? 64 : 80));

        float sum = 0;
        for (int number = 1; number <= int(each.words.size()); ++number) sum += Button(number).Rect().Width();
        const SceneObject& row = Widgets::Find("PlayForm:**/HorizontalLayout");
        // The free width is divided by the number of options, not of gaps: three options get a
        // third of it between neighbours.
        EXPECT_FLOAT_EQ(row.Require<HorizontalLayout>().Spacing(), (row.Rect().Width() - sum) / each.words.size());
    }
    Window::Get().SetWindowed({1280, 720});
    Build({kLong, kShort, kShort});
    game->Step(2);
    KeepScreenshot(game->Screenshot(), "play-options-wrapped");
}

}  // namespace
}  // namespace reelpath
