/*
 * Drives toggles, sliders, lists and text fields with simulated clicks, drags, wheel turns and
 * keys, and compares what they report with what they show. Calls() hands over the reports made
 * since it was last read and empties the record, so a reading covers only the steps before it. In
 * Drag a positive y points down, while the content's own y grows as it moves up; that is why drags
 * that scroll down the list are negative here.
 */
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

class ControlsTest : public EngineTest {
protected:
    void ShowList(const std::string& movement) {
        Show(fmt::format(R"(
            <ScrollView name="List" size="200 300" content="View/Content" horizontal="false" movement="{}">
              <Mask name="View" anchor="stretch">
                <VerticalLayout name="Content" anchor="stretch-top" fitHeight="true">
                  <Button name="First" size="200 250" onClick="Name"/>
                  <Button name="Last" size="200 250" onClick="Name"/>
                </VerticalLayout>
              </Mask>
            </ScrollView>)",
                         movement));
    }
    // Zero with the list at its top, growing as it scrolls down. The two buttons make 500 of
    // content in a view of 300, so 200 is the furthest regular position.
    float Scrolled() { return RectOf("List/View/Content").AnchoredPosition().y; }

    void ShowFields() {
        Show(R"(<Use template="TextField" name="Name" pos="0 100" onChange="Text" onSubmit="Ping"/>
                <Use template="TextField" name="Secret" password="true"/>)");
    }
};

TEST_F(ControlsTest, SettingFromCodeReportsOnlyChanges) {
    Show(R"(<Toggle name="T" on="true" onChange="Flag"/><Slider name="S" value="0.5" onChange="Amount"/>
            <Use template="TextField" name="I" onChange="Text"/>)");
    for (const bool on : {true, false, false}) Find<Toggle>("T").SetOn(on);
    // 7 is clamped to 1, so the 1 after it changes nothing, and NAN becomes 0.
    for (const float value : {0.5f, 7.f, 1.f, NAN}) Find<Slider>("S").SetValue(value);
    for (const char* text : {"", "ann", "ann"}) Find<TextInput>("I").SetText(text);
    EXPECT_THAT(Calls(), ElementsAre("off", "1.00", "0.00", "ann"));
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    Show(R"(<ToggleGroup name="G">
              <Use template="CheckBox" name="A" on="true" onChange="Name; Flag"/>
              <Use template="CheckBox" name="B" pos="0 -99" onChange="Name; Flag"/>
            </ToggleGroup>)");
    game.Click("TestForm:G/B");
    // This label belongs to the toggle already on; clicking it neither turns it off nor reports.
    game.Click("TestForm:G/B/Label");
    EXPECT_THAT(Calls(), ElementsAre("A", "off", "B", "on"));
    EXPECT_FALSE(game.IsShown("TestForm:G/A/Box/Check"));
    EXPECT_TRUE(game.IsShown("TestForm:G/B/Box/Check"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWhileInteractable) {
    Show(R"(<Use template="Slider" name="S" size="448 56"/>)");
    auto& slider = Find<Slider>("S");
    game.Drag("TestForm:S", {100, 300});
    // 100 right of the centre adds a quarter, as the handle travels 400; the 300 downwards takes
    // the pointer off the slider without ending the drag.
    EXPECT_NEAR(slider.Value(), 0.75, 0.005);
    EXPECT_NEAR(Widgets::ScreenBox(Widgets::Find("TestForm:**/Handle")).Center().x, 1060, 1);
    slider.SetInteractable(false);
    game.Drag("TestForm:S", {-100, 0});
    EXPECT_NEAR(slider.Value(), 0.75, 0.005);
}

TEST_F(ControlsTest, DraggingAListScrollsItWithoutClickingAndTheMaskHidesTheRest) {
    ShowList("clamped");
    // The middle of Last lies 375 below the top, outside the view of 300; the drag by 120 brings
    // it to 255.
    EXPECT_THAT(FailureOf([&] { game.Click("TestForm:**/Last"); }), HasSubstr("off screen"));
    game.Drag("TestForm:**/First", {50, -120});
    EXPECT_THAT(RectOf("List/View/Content").AnchoredPosition(), IsNear(0, 120));
    game.Drag("TestForm:**/Last", {0, -500});
    EXPECT_EQ(Scrolled(), 200);
    game.Click("TestForm:**/Last");
    EXPECT_THAT(Calls(), ElementsAre("Last"));
}

TEST_F(ControlsTest, AnElasticListSpringsBackAndTakesTheWheelAndPositions) {
    ShowList("elastic");
    auto& list = Find<ScrollView>("List");
    Vec2 reported{-1};
    list.onValueChanged.Add([&](Vec2 position) { reported = position; });
    game.Drag("TestForm:List", {0, 200});
    EXPECT_LT(Scrolled(), -20);
    game.Advance(1s);
    EXPECT_EQ(Scrolled(), 0);

    game.Hover("TestForm:List");
    SimulatedInput::Wheel({0, -1});
    game.Step();
    EXPECT_EQ(Scrolled(), 120);
    // Position counts from 1 at the top to 0 at the bottom: 120 of 200 scrolled gives 0.4.
    EXPECT_NEAR(reported.y, 0.4, 0.001);

    RectOf("**/Last").SetHeight(450);
    list.SetVerticalPosition(0);
    // The content is now 250 + 450 = 700 high, and the call takes that in without a step in
    // between: 700 - 300 = 400.
    EXPECT_EQ(Scrolled(), 400);
}

TEST_F(ControlsTest, AFlungListCoastsAndComesToRest) {
    // Without limits the coasting can run past 200; more than 300 after a push of 100 shows that
    // it went on after the release.
    ShowList("unrestricted");
    SimulatedInput::Press(Pixel({0, 0}));
    for (int y = 20; y <= 100; y += 20) {
        SimulatedInput::Move(Pixel({0, y}));
        game.Step();
    }
    SimulatedInput::Release(Pixel({0, 100}));
    game.Advance(4s);
    const float rest = Scrolled();
    game.Advance(1s);
    EXPECT_GT(rest, 300);
    EXPECT_EQ(Scrolled(), rest);
}

TEST_F(ControlsTest, AFieldEditsPastesAndComposes) {
    ShowFields();
    game.Type("TestForm:Name", "<color=#FF0000>");
    game.Type("TestForm:Name", "an한");
    // The n is deleted, then the a is cut and pasted behind 한. The tag typed first is gone, as the
    // second Type replaces the text.
    for (const char* key : {"Left", "Backspace", "Shift+Home", "Ctrl+X", "End", "Ctrl+V"}) game.Key(key);
    EXPECT_EQ(Calls().back(), "한a");

    SimulatedInput::Compose("よる");
    // While text is being composed, Return does not submit, and the unfinished text is shown but
    // not reported.
    game.Key("Return");
    EXPECT_EQ(game.Text("TestForm:Name/Line/Text"), "한aよる");
    SimulatedInput::Type("夜");
    game.Key("Return");
    EXPECT_THAT(Calls(), ElementsAre("한a夜", "ping"));
}

TEST_F(ControlsTest, APasswordIsNeitherShownNorCopied) {
    ShowFields();
    Input::Get().SetClipboard("one\ntwo");
    game.Click("TestForm:Name");
    for (const char* key : {"Tab", "Ctrl+V", "Ctrl+A", "Ctrl+C"}) game.Key(key);
    // Pasting drops the line break; the clipboard still holding it at the end shows that Ctrl+C
    // copied nothing.
    EXPECT_EQ(Find<TextInput>("Secret").Text(), "onetwo");
    EXPECT_EQ(game.Text("TestForm:Secret/Line/Text"), "••••••");
    EXPECT_EQ(Input::Get().Clipboard(), "one\ntwo");
    EXPECT_FALSE(game.IsShown("TestForm:Name/Focus"));
}

TEST_F(ControlsTest, TheCaretStaysInViewAndTheKeyboardGoesWithTheField) {
    ShowFields();
    game.Type("TestForm:Name", std::string(99, 'w'));
    const Box line = Widgets::ScreenBox(Widgets::Find("TestForm:Name/Line"));
    EXPECT_TRUE(line.Contains(Widgets::ScreenBox(Widgets::Find("TestForm:Name/Line/Caret")).Center()));

    // A focused field keeps keys from the game; hiding it gives them back.
    game.Key("Space");
    EXPECT_FALSE(Input::Get().KeyDown(Key::Space));
    Widgets::Find("TestForm:Name").Hide();
    game.Key("Space");
    EXPECT_TRUE(Input::Get().KeyDown(Key::Space));
}

}  // namespace
}  // namespace reelpath
