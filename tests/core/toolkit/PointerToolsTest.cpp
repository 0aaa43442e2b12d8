/*
 * Moves and presses a simulated pointer over small layouts and checks which object answers, and
 * where things lie on the screen. Handlers named in a layout are read back through Calls(), which
 * empties its list; handlers added in code write to local strings. Input set through
 * SimulatedInput takes effect with the next step of the game, so a step comes between a move and
 * its check.
 */
#include "core/toolkit/ButtonHover.h"
#include "core/toolkit/CameraUtil.h"
#include "core/toolkit/CommonButton.h"
#include "core/toolkit/ToolkitTest.h"
#include "core/toolkit/TooltipController.h"
#include "core/toolkit/UIUtility.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Layout.h"

namespace reelpath {
namespace {

using PointerToolsTest = ToolkitTest;

TEST_F(PointerToolsTest, AHoverRelayHandsOverItsOwnObjectAndLeavesClicksToTheButtonAroundIt) {
    Show(R"xml(<Object name="Away" pos="500 0" size="50 50" onClick=""/>
            <Object name="Button" size="300 300" onClick="Ping">
              <ButtonHover name="Relay" size="200 200" OnPointEnterEvt="Name" OnPointExitEvt="Number(0)">
                <Image name="Child" size="99 99"/>
              </ButtonHover>
            </Object>)xml");
    // The pointer enters by way of Child, yet the handler gets Relay, the object that holds the
    // component. The click passes on to Button, and leaving gives the "0".
    game.Click("TestForm:Button/Relay/Child");
    game.Hover("TestForm:Away");
    EXPECT_THAT(Calls(), ElementsAre("Relay", "ping", "0"));

    auto& relay = Find<ButtonHover>("Button/Relay");
    std::string presses;
    relay.OnPointerDownEvt.Add([&](SceneObject& object) { presses += "down " + object.Name(); });
    relay.OnPointerUpEvt.Add([&](SceneObject& object) { presses += " up " + object.Name(); });
    game.Click("TestForm:Button/Relay/Child");
    // Disabled under the pointer, the relay reports neither the leaving nor the next press, and
    // the list below holds one ping for the two clicks.
    relay.SetEnabled(false);
    game.Hover("TestForm:Away");
    game.Click("TestForm:Button/Relay/Child");
    EXPECT_EQ(presses, "down Relay up Relay");
    EXPECT_THAT(Calls(), ElementsAre("Relay", "ping"));
}

TEST_F(PointerToolsTest, ACommonButtonActsOnThePressWhileEnabled) {
    Show(R"xml(<Image name="B" size="99 99">
                 <CommonButton m_OnHover="Number(1)" m_OnHoverExit="Number(0)" m_OnClick="Ping"/>
               </Image>)xml");
    game.Hover("TestForm:B");
    // The ping must come before the release, which later adds nothing to the "0" of leaving.
    SimulatedInput::Press(Pixel({0, 0}));
    game.Step();
    EXPECT_THAT(Calls(), ElementsAre("1", "ping"));
    SimulatedInput::Release(Pixel({0, 0}));
    SimulatedInput::Move(Pixel({300, 0}));
    game.Step();
    EXPECT_THAT(Calls(), ElementsAre("0"));
    Find<CommonButton>("B").SetEnabled(false);
    game.Click("TestForm:B");
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(PointerToolsTest, TheCooldownCountsFromTheLastAcceptedClickAndACopyHasItsOwn) {
    SceneObject& form = Show(R"(<Button name="B" size="99 99"><ButtonCooldownController m_OnClick="Name"/></Button>)");
    // The copy gets its own name, which its handler reports, and a place where the two buttons do
    // not overlap.
    SceneObject& copy = form.Find("B").CopyUnder(form);
    copy.SetName("Copy");
    copy.Rect().SetAnchoredPosition({300, 0});

    // A click takes 50 ms.
    game.Click("TestForm:B");
    game.Click("TestForm:Copy");
    game.Advance(100ms);
    // This click comes 200 ms after the accepted one and is refused. The last comes 300 ms after
    // the accepted one but only 100 ms after the refused one, so it would fail if refused clicks
    // renewed the cooldown.
    game.Click("TestForm:B");
    EXPECT_THAT(Calls(), ElementsAre("B", "Copy"));
    game.Advance(50ms);
    game.Click("TestForm:B");
    EXPECT_THAT(Calls(), ElementsAre("B"));
}

TEST_F(PointerToolsTest, TriggersGetTheirKindOfEventUntilRemoved) {
    SceneObject& child = Show(R"(<Button name="B" onClick="Ping"><Image name="I" size="99 99"/></Button>)").Find("B/I");
    std::string events;
    UIUtility::AddTrigger(child, EventTriggerType::PointerClick, [&](const PointerEvent&) { events += "click "; });
    game.Click("TestForm:B/I");
    UIUtility::AddTrigger(child, EventTriggerType::EndDrag, [&](const PointerEvent&) { events += "drop "; });
    game.Drag("TestForm:B/I", {200, 0});
    UIUtility::RemoveTrigger(child);
    game.Click("TestForm:B/I");
    EXPECT_EQ(events, "click drop ");
    // The one ping is from the last click: while the child had its click trigger, the button
    // around it got nothing. RemoveTrigger takes away both kinds at once.
    EXPECT_THAT(Calls(), ElementsAre("ping"));
}

TEST_F(PointerToolsTest, TheObjectUnderThePointerIsSoughtInOneCanvasOnly) {
    SceneObject& lower = Show(R"(<Image name="Back" size="300 300"><Image name="Front" size="99 99"/></Image>)");
    // Cover lies above everything, but in another canvas, so it must not be found in place of
    // Front or Back.
    Show(R"(<Image name="Cover" anchor="stretch"/>)", R"(sortingOrder="1")");
    const auto nameAt = [&](Vec2 fromCenter) {
        SimulatedInput::Move(Pixel(fromCenter));
        game.Step();
        const SceneObject* hit = UIUtility::GetOverUI(lower);
        return hit ? hit->Name() : "nothing";
    };
    EXPECT_EQ(nameAt({0, 0}), "Front");
    EXPECT_EQ(nameAt({100, 0}), "Back");
    EXPECT_EQ(nameAt({200, 0}), "nothing");
    UIUtility::ChangeLayer(lower, 6);
    EXPECT_EQ(nameAt({0, 0}), "nothing");
}

TEST_F(PointerToolsTest, ATooltipSitsAtThePointerButInsideTheCanvas) {
    Window::Get().SetWindowed({1280, 720});
    Show(R"(<TooltipController tooltip="Tip"/><Object name="Tip" size="300 150" pivot="top-left"/>)");
    // At 1280x720 the tip of 300 by 150 units is 200 by 100 pixels and hangs below the pointer:
    // from y 300 down to 200. At (1270, 10) it would reach past the right and lower edges, so its
    // corner is moved to 1280 - 200 = 1080 and to 0.
    const std::pair<Vec2, Vec2> cases[] = {{{400, 300}, {400, 200}}, {{1270, 10}, {1080, 0}}};
    for (const auto& [pointer, corner] : cases) {
        SimulatedInput::Move(pointer);
        game.Step();
        Find<TooltipController>(".").SetPos();
        EXPECT_LT(glm::distance(Widgets::ScreenBox(Widgets::Find("TestForm:Tip")).min, corner), 1);
    }
}

TEST_F(PointerToolsTest, AModelCameraIsNarrowedToWhatLiesBehindARectangle) {
    SceneObject& form = Show(R"(<Object name="Frame" size="400 200" pos="500 -200"/>)");
    auto& camera =
        stage.Adopt(Layout::Build(R"(<Camera name="M" projection="perspective" z="-3"/>)", "")).Require<Camera>();
    // The corners of Frame are 500 ± 200 and -200 ± 100 from the centre. Both points are taken
    // before the camera changes, and at different depths, because the match has to hold along the
    // whole line of sight.
    const Vec3 behindBottomLeft = camera.ScreenToWorldPoint(Pixel({300, -300}), 7);
    const Vec3 behindTopRight = camera.ScreenToWorldPoint(Pixel({700, -100}), 20);
    CameraUtil::ApplyUIRectToCamera(form.Find("Frame"), camera);
    EXPECT_THAT(camera.WorldToScreenPoint(behindBottomLeft), IsNear(0, 0));
    EXPECT_THAT(camera.WorldToScreenPoint(behindTopRight), IsNear(1920, 1080));
}

}  // namespace
}  // namespace reelpath
