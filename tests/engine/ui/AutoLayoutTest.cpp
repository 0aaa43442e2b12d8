/*
 * Layout groups and the canvas scaler are checked by reading rectangles back after a change. Once
 * a form is on show, a later change is followed by a game step before positions are read. The
 * hidden list gets no such step, so its test calls Rebuild itself.
 */
#include "engine/ui/AutoLayout.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

using AutoLayoutTest = EngineTest;

TEST_F(AutoLayoutTest, ARowGathersItsActiveChildrenAndFollowsChanges) {
    SceneObject& form = Show(R"(
        <HorizontalLayout name="Row" size="500 100" spacing="10" padding="20 0 0 0" align="right">
          <Object name="A" size="100 40"/>
          <Object name="Hidden" size="70 40" active="false"/>
          <Object name="Free" size="100 40" ignoreLayout="true"/>
          <Object name="B" size="50 20" pivot="top-left"/>
        </HorizontalLayout>)");
    // A, the gap and B take 100 + 10 + 50 = 160, so the row starts at 500 - 160 = 340 and A's
    // centre lies at 390; B, placed by its left edge, is at 450.
    EXPECT_THAT(RectOf("Row/A").AnchoredPosition(), IsNear(390, -50));
    EXPECT_THAT(RectOf("Row/B").AnchoredPosition(), IsNear(450, -40));
    EXPECT_THAT(RectOf("Row/Free").AnchoredPosition(), IsNear(0, 0));
    form.Find("Row/Hidden").Show();
    game.Step();
    EXPECT_THAT(RectOf("Row/A").AnchoredPosition(), IsNear(310, -50));
    RectOf("Row/B").SetWidth(60);
    game.Step();
    EXPECT_THAT(RectOf("Row/A").AnchoredPosition(), IsNear(300, -50));
}

TEST_F(AutoLayoutTest, ABubbleWrapsItsTextAndItsListGrowsEvenWhileHidden) {
    SceneObject& form = Show(R"(
        <VerticalLayout name="List" size="700 0" spacing="5" fitHeight="true" active="false">
          <HorizontalLayout name="Bubble" padding="10" childWidth="preferred" childHeight="preferred" fitWidth="true" fitHeight="true">
            <Label name="Msg" fontSize="20" wrap="true" maxWidth="200"/>
          </HorizontalLayout>
          <Object name="Next" size="10 30"/>
        </VerticalLayout>)");
    auto& message = Find<Label>("List/Bubble/Msg");
    message.SetText("三十夜");
    AutoLayout::Rebuild(form.Find("List"));
    EXPECT_THAT(RectOf("List/Bubble").Size(), IsNear(80, 46));

    message.SetText("一二三四五六七八九十一二三四五六七八九十一");
    AutoLayout::Rebuild(form.Find("List"));
    // Ten glyphs of 20 fill the 200 allowed, so the 21st character opens a third line of 26.
    EXPECT_THAT(RectOf("List/Bubble").Size(), IsNear(220, 3 * 26 + 20));
    EXPECT_NEAR(RectOf("List").Height(), 98 + 5 + 30, 0.01);
}

TEST_F(AutoLayoutTest, AGridHasAsManyColumnsAsFit) {
    Show(R"(<GridLayout name="G" size="210 0" cellSize="100 50" spacing="10 4" fitHeight="true">
              <Object name="A"/><Object name="B"/><Object name="C"/>
            </GridLayout>)");
    // Two cells and a gap take exactly 210, so C wraps to a second row at -(50 + 4 + 25) = -79.
    EXPECT_THAT(RectOf("G/B").AnchoredPosition(), IsNear(160, -25));
    EXPECT_THAT(RectOf("G/C").AnchoredPosition(), IsNear(50, -79));
    EXPECT_EQ(RectOf("G").Height(), 104);
}

TEST_F(AutoLayoutTest, TheCanvasFollowsTheScreenByItsScaler) {
    auto& scaler = canvas.Require<CanvasScaler>();
    Window::Get().SetWindowed({1024, 768});
    game.Step();
    // At 1920 wide a 4:3 window gives 1440 units of height; matching the height instead gives 1080
    // * 4 / 3 = 1440 of width.
    EXPECT_THAT(canvas.Rect().Size(), IsNear(1920, 1440));
    scaler.SetMatchMode(CanvasScaler::MatchMode::MatchWidthOrHeight);
    scaler.SetMatch(1);
    game.Step();
    EXPECT_THAT(canvas.Rect().Size(), IsNear(1440, 1080));
    EXPECT_THAT(Widgets::ScreenBox(canvas).max, IsNear(1024, 768));
}

}  // namespace
}  // namespace reelpath
