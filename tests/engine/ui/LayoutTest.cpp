/*
 * Builds small forms from XML text and checks the rectangles, handlers and error messages that
 * come of them. Faults are expected to name the file, the place and the cause, so the messages are
 * compared as text. Templates and pictures that a case depends on are written to the test's
 * folders before the form is shown.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, GeometryAttributesPlaceTheRectangle) {
    // The screen is 1920 by 1080 with y upwards, and margins go left, top, right, bottom. In the
    // fifth case the anchor is at (480, 540); 100 by 50 doubled is 200 by 100, and a quarter turn
    // about the left edge stands it up to y 740, 50 to either side of 480. The last has no size
    // and takes 72 by 72 from its sprite.
    const std::pair<const char*, Box> cases[] = {
        {R"(size="100 50" pos="10 20")", {{920, 535}, {1020, 585}}},
        {R"(anchor="top-right" size="100 50" pos="-10 -20")", {{1810, 1010}, {1910, 1060}}},
        {R"(anchor="stretch" margin="1 2 3 4")", {{1, 4}, {1917, 1078}}},
        {R"(anchor="stretch-bottom" size="0 50" pos="0 5" margin="20 0")", {{20, 5}, {1900, 55}}},
        {R"(anchor="0.25 0.5" pivot="left" size="100 50" scale="2" rotation="90")", {{430, 540}, {530, 740}}},
        {R"(sprite="Common/close")", {{924, 504}, {996, 576}}},
    };
    for (const auto& [attributes, expected] : cases) {
        const Box box = Widgets::ScreenBox(Show(fmt::format(R"(<Image name="I" {}/>)", attributes)).Find("I"));
        EXPECT_THAT(box.min, IsNear(expected.min.x, expected.min.y)) << attributes;
        EXPECT_THAT(box.max, IsNear(expected.max.x, expected.max.y)) << attributes;
    }
}

TEST_F(LayoutTest, TemplatesTakeParametersOverridesAndChildren) {
    gameFolder.Write("Resources/Templates/Tag.xml", R"(
        <Template text="plain" hint=""><Object name="Tag" size="10 10"><Label name="L" text="[$text]" bold="$hint"/></Object></Template>)");
    // The $5 passed in is not looked up as a parameter again, and the size given on Use replaces
    // that of the template's root.
    Show(R"(<Use template="Tag"/><Use template="Tag" name="Mine" text="$5" size="20 20"><Object name="Extra"/></Use>)");
    EXPECT_EQ(game.Text("TestForm:Tag/L"), "[plain]");
    EXPECT_EQ(game.Text("TestForm:Mine/L"), "[$5]");
    EXPECT_EQ(RectOf("Mine").Width(), 20);
    EXPECT_TRUE(game.IsShown("TestForm:Mine/Extra"));
}

TEST_F(LayoutTest, HandlersGetWhatTheyAskForAndSurviveClearing) {
    Show(
        R"x(<Button name="B" size="99 99" onClick="Ping; Name; Number(3); Show(Hint)"/><Object name="Hint" active="false"/>)x");
    // Clear removes what code added, so FAIL never runs, but leaves the handlers from the layout,
    // which run in the order written.
    Find<Button>("B").onClick.Add([] { FAIL(); });
    Find<Button>("B").onClick.Clear();
    game.Click("TestForm:B");
    EXPECT_THAT(Calls(), ElementsAre("ping", "B", "3"));
    EXPECT_TRUE(game.IsShown("TestForm:Hint"));
}

TEST_F(LayoutTest, AFaultNamesTheFileThePathAndTheCause) {
    gameFolder.Write("Resources/Templates/Loop.xml", R"(<Template><Use template="Loop"/></Template>)");
    ReplaceFile(dataFolder / "outside.png", ReadFile(gameFolder / "Resources/Common/close.png"));
    // The path climbs out of Resources and the game folder, so it reaches the picture only if the
    // data folder lies beside the game folder.
    const std::string outside = "../../" + dataFolder.Get().filename().string() + "/outside";
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Label name="A" colour="ink"/>)", "TestForm/A: unknown attribute \"colour\""},
        {R"(<Object name="A"><Mask soft="1"/></Object>)", "TestForm/A: unknown attribute \"soft\""},
        {R"(<Lable name="A"/>)", "TestForm/A: unknown component \"Lable\""},
        {R"(<Button name="A" onClick="Pong"/>)", "TestForm/A: onClick: unknown handler \"Pong\""},
        {R"(<Button name="A" onClick="Flag"/>)", "TestForm/A: onClick: the handler \"Flag\" takes another kind"},
        {R"x(<Button name="A" onClick="Show(B)"/>)x", "TestForm/A: onClick: there is no object \"B\""},
        {R"(<Toggle name="A" checkmark="Tick"/>)", "TestForm/A: checkmark: TestForm/A/Tick is missing"},
        {R"(<Slider name="A" fill="."/>)", "TestForm/A: fill: TestForm/A has no Image"},
        {R"(<Object name="A" size="1 nan"/>)", "TestForm/A: size: \"nan\" is not a number"},
        {R"(<Image name="A" sprite="Common/nothing"/>)", "TestForm/A: sprite: there is no sprite"},
        {R"(<Image name="A" sprite=")" + outside + "\"/>", "TestForm/A: sprite: there is no sprite"},
        {R"(<Use name="A" template="Nothing"/>)", "TestForm/A: template \"Nothing\": there is no such"},
        {R"(<Use name="A" template="Loop"/>)", "TestForm/A: elements or templates are nested too deeply"},
        {"words", "TestForm: stray text \"words\""},
        {"\n\n<Object name='A'>", "line 3: "},
    };
    for (const auto& [content, complaint] : cases) {
        EXPECT_THAT(FailureOf([&] { Show(content); }), HasSubstr("test.xml: " + complaint));
    }
    // A form that failed halfway leaves nothing behind on the canvas.
    EXPECT_EQ(canvas.ChildCount(), 0u);
}

TEST_F(LayoutTest, AWidgetThatCodeMissesIsNamedWithItsFile) {
    SceneObject& form = Show(R"(<Object name="Root"/>)");
    // The message gives the full path from the form although the search began at Root.
    EXPECT_EQ(FailureOf([&] { form.Find("Root").Find("Btn/Label"); }), "test.xml: TestForm/Root/Btn/Label is missing");
    EXPECT_EQ(FailureOf([&] { form.Find<Label>("Root"); }), "test.xml: TestForm/Root has no Label");
}

}  // namespace
}  // namespace reelpath
