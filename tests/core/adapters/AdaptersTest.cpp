/*
 * Sets a window size or safe insets, steps the game and compares the layout that the adapters
 * produce. The tests build small forms from markup and read the results in canvas units through
 * RectOf or in screen pixels through ScreenBox, so the two kinds of number must not be mixed. The
 * last test drives ScreenResolution itself, with a delayed call and simulated pointer input.
 */
#include "core/adapters/AdaptiveCanvas.h"
#include "core/adapters/ScreenResolution.h"
#include "core/adapters/UniversalUIAdapter.h"
#include "core/toolkit/ToolkitTest.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/CanvasScaler.h"

namespace reelpath {
namespace {

class AdaptersTest : public ToolkitTest {
protected:
    void Resize(PixelSize size) {
        Window::Get().SetWindowed(size);
        game.Step();
    }
};

TEST_F(AdaptersTest, TheCanvasItsPanelsAndBackgroundsFollowEveryShapeOfScreenWithinAFrame) {
    canvas.SetName("UI Form Instances");
    canvas.Add<AdaptiveCanvas>();
    Show(R"(<Object name="Panel" pos="40 40" scale="2"><AdaptivePanel/></Object>
            <Image name="Bg"><BgAdaptator/></Image>)");
    // The canvas keeps at least 1920 by 1080 units: 1280x1024 is scaled by 1920 / 1280 = 1.5 to
    // 1920x1536. The background is the smallest 16:9 shape that covers the canvas, with the
    // derived side rounded up: 1536 * 16 / 9 = 2730.7 gives 2731.
    const struct {
        PixelSize screen;
        Vec2 canvas, panel, background;
    } cases[] = {
        {{2400, 1080}, {2400, 1080}, {2400, 1080}, {2400, 1350}},
        {{1280, 1024}, {1920, 1536}, {1920, 1080}, {2731, 1536}},
        {{1600, 1000}, {1728, 1080}, {1728, 1080}, {1920, 1080}},
        {{2500, 1000}, {2700, 1080}, {2700, 1080}, {2700, 1519}},
        {{2800, 1080}, {2800, 1080}, {1920, 1080}, {2800, 1575}},
        {{960, 2400}, {1920, 4800}, {1920, 4800}, {8534, 4800}},
        {{960, 1600}, {1920, 3200}, {1920, 3200}, {5689, 3200}},
        {{1536, 2048}, {1920, 2560}, {1920, 1080}, {4552, 2560}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", expected.screen.x, expected.screen.y));
        Resize(expected.screen);
        EXPECT_THAT(canvas.Rect().Size(), IsNear(expected.canvas.x, expected.canvas.y));
        EXPECT_THAT(RectOf("Panel").Size(), IsNear(expected.panel.x, expected.panel.y));
        EXPECT_THAT(RectOf("Panel").AnchoredPosition(), IsNear(0, 0));
        // Rounding up may turn an error in a float's last digit into a whole unit.
        EXPECT_LE(glm::distance(RectOf("Bg").Size(), expected.background), 2.5f);
        EXPECT_TRUE(RectOf("Bg").Width() >= canvas.Rect().Width() && RectOf("Bg").Height() >= canvas.Rect().Height());

        // Three more frames must leave the picture unchanged, which shows that the adapters come
        // to rest and do not keep rewriting the layout.
        const auto settled = Changes::Picture();
        game.Step(3);
        EXPECT_EQ(Changes::Picture(), settled);
    }
}

TEST_F(AdaptersTest, PanelsAndBackgroundsKeepTheirLayoutWithoutTheirCanvas) {
    Show(R"(<Object name="Panel" size="30 20"><AdaptivePanel/><BgAdaptator/></Object>)");
    game.Step();
    EXPECT_THAT(RectOf("Panel").Size(), IsNear(30, 20));
}

TEST_F(AdaptersTest, PanelsKeepInsideTheSafeAreaAsItChanges) {
    Resize({2400, 1000});
    Show(R"(<Object name="Even" size="9 9" pos="50 50" rotation="30"><SafeAreaPanel/></Object>
            <Object name="Listed" anchor="top"/>
            <UniversalUIAdapter safeAreaPanels="Listed"/>)");
    game.Step();
    EXPECT_THAT(Find<CanvasScaler>(".").ReferenceResolution(), IsNear(2436, 1125));
    EXPECT_EQ(RectOf("Listed").AnchorMin(), Vec2(0.5f, 1));

    Window::Get().SetSafeInsets({.left = 88, .top = 0, .right = 24, .bottom = 50});
    game.Step();
    // Even takes the 88 on both sides, so it ends at 2400 - 88 = 2312 and stays centred, and it
    // ignores the inset at the bottom.
    const Box even = Widgets::ScreenBox(Widgets::Find("TestForm:Even"));
    EXPECT_THAT(even.min, IsNear(88, 0));
    EXPECT_THAT(even.max, IsNear(2312, 1000));
    // Listed follows each inset by itself: it starts at 88, ends at 2400 - 24 = 2376 and begins 50
    // above the bottom.
    const Box listed = Widgets::ScreenBox(Widgets::Find("TestForm:Listed"));
    EXPECT_THAT(listed.min, IsNear(88, 50));
    EXPECT_THAT(listed.max, IsNear(2376, 1000));

    Window::Get().SetSafeInsets({});
    game.Step();
    for (const char* panel : {"Even", "Listed"}) EXPECT_EQ(RectOf(panel).Size(), canvas.Rect().Size()) << panel;
}

TEST_F(AdaptersTest, OnlyAScreenWiderThan16By9MatchesTheHeightAndSpreadsRows) {
    SceneObject& form = Show(R"(<CanvasScaler/><ScalerMatchSetting/><HorizontalLayout spacing="10"/>
                                <Object name="A" size="10 10"/><Object name="B" size="10 10"/>)");
    const auto gap = [&] {
        UniversalUIAdapter::AdjustLayoutForAspectRatio(form, 2);
        // The 10 taken off is the width of A, so what is left is the spacing alone.
        return RectOf("B").AnchoredPosition().x - RectOf("A").AnchoredPosition().x - 10;
    };
    // The window is still 1920x1080 here, which is exactly 16:9 and so does not count as wider.
    EXPECT_EQ(Find<CanvasScaler>(".").Match(), 0);
    EXPECT_EQ(gap(), 10);
    Resize({2340, 1080});
    EXPECT_EQ(Find<CanvasScaler>(".").Match(), 1);
    EXPECT_EQ(gap(), 15);
}

TEST_F(AdaptersTest, TheWindowIsPlacedAndDraggedByAGameTitleBar) {
    Show(R"(<ScreenResolution/><Image name="Bar" size="900 200" onDown="DragWindow"/>)");
    auto& controls = Find<ScreenResolution>(".");
    const Window& window = Window::Get();
    controls.DelayCall(0.5f, [&] { controls.SetWindow(ScreenResolution::TitleBar::Hide, {1280, 720}, {900, 500}); });
    game.Advance(0.4s);
    EXPECT_EQ(window.Size(), PixelSize(1920, 1080));
    game.Advance(0.2s);
    EXPECT_EQ(window.Size(), PixelSize(1280, 720));
    // The last argument of SetWindow is the centre of the window: 900 - 1280 / 2 = 260 and 500 -
    // 720 / 2 = 140.
    EXPECT_EQ(window.Position(), PixelSize(260, 140));

    SimulatedInput::Move(Pixel({0, 0}));
    SimulatedInput::Press(Pixel({0, 0}));
    game.Step();
    SimulatedInput::Move(Pixel({30, 20}));
    game.Step(5);
    SimulatedInput::Release(Pixel({30, 20}));
    SimulatedInput::Move(Pixel({300, 0}));
    game.Step(2);
    // The move after the release does not count. Simulated pixels run upward and window positions
    // downward, so the drag gives 260 + 30 = 290 and 140 - 20 = 120.
    EXPECT_EQ(window.Position(), PixelSize(290, 120));

    controls.FillDesktop();
    EXPECT_EQ(window.Size(), window.DisplaySize());
    EXPECT_EQ(window.Position(), PixelSize(0));
}

}  // namespace
}  // namespace reelpath
