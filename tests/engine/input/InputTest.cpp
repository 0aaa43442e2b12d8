/*
 * Drives forms built from markup with simulated clicks, taps and keys and checks which handlers
 * ran. Simulated presses and releases are handled by the next game step, and Calls hands over what
 * the handlers recorded since it was last asked, so a second check sees new calls alone.
 */
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/system/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

using InputTest = EngineTest;

// Entering swaps the two children, so the object under the pointer changes from Normal to Select.
// That must not count as leaving B, or a ping and a second B would show up. Hiding B does end the
// hover, though the pointer has not moved.
TEST_F(InputTest, AHoverRelayHearsOfItselfOnceWhileItsChildrenSwap) {
    Show(
        R"x(<Button name="B" size="200 200" onEnter="Name; Show(Select); Hide(Normal)" onExit="Ping" onClick="Number(1)">
               <Image name="Normal" anchor="stretch"/>
               <Image name="Select" anchor="stretch" active="false"/>
             </Button>)x");
    game.Click("TestForm:B");
    EXPECT_THAT(Calls(), ElementsAre("B", "1"));
    Widgets::Find("TestForm:B").Hide();
    game.Step();
    EXPECT_THAT(Calls(), ElementsAre("ping"));
}

TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    Show(R"(<Button name="B" size="200 200" onClick="Name" onUp="Ping"/>)");
    SimulatedInput::Press(Pixel({0, 0}));
    SimulatedInput::Release(Pixel({300, 0}));
    SimulatedInput::Press(Pixel({300, 0}));
    SimulatedInput::Release(Pixel({0, 0}));
    game.Step();
    Find<Button>("B").SetInteractable(false);
    game.Click("TestForm:B");
    EXPECT_THAT(Calls(), ElementsAre("ping", "ping"));
}

TEST_F(InputTest, TheTopmostHitBySortingOrderTakesThePointer) {
    Show(
        R"(<Canvas name="High" overrideSorting="true" sortingOrder="1"><Button name="B" size="99 99" onClick="Name"/></Canvas>
            <Button name="Later" size="99 99" onClick="Name"/>
            <Image name="Decoration" size="99 99" hitTarget="false"/>)");
    // High comes first in the markup, yet its sorting order puts it above Later until it stops
    // receiving input. Decoration is written last and lets the pointer through.
    game.Click("TestForm:High/B");
    EXPECT_THAT(FailureOf([&] { game.Click("TestForm:Later"); }), HasSubstr("covered by"));
    Find<Canvas>("High").SetReceivesInput(false);
    game.Click("TestForm:Later");
    EXPECT_THAT(Calls(), ElementsAre("B", "Later"));
}

TEST_F(InputTest, ATapWithinOneFrameClicksAndLeavesNoHover) {
    Show(R"x(<Button name="B" size="200 200" onEnter="Number(1)" onClick="Number(2)" onExit="Number(3)"/>)x");
    // Press and release both come before the one step, which must then report enter, click and
    // exit together.
    SimulatedInput::Press(Pixel({0, 0}), SimulatedInput::Device::Finger);
    SimulatedInput::Release(Pixel({0, 0}), SimulatedInput::Device::Finger);
    game.Step();
    EXPECT_TRUE(Input::Get().PointerWentDown());
    EXPECT_THAT(Calls(), ElementsAre("1", "2", "3"));
}

TEST_F(InputTest, KeysLastOneFrameAndEscapeIsTakenOnce) {
    Input& input = Input::Get();
    const std::pair<const char*, Key> cases[] = {
        {"3", Key::Number3}, {"Keypad 5", Key::Number5}, {"D", Key::D}, {"AC Back", Key::Escape}};
    for (const auto& [name, key] : cases) {
        game.Key(name);
        EXPECT_TRUE(input.KeyDown(key)) << name;
        EXPECT_FALSE(key != Key::Number3 && input.KeyDown(Key::Number3));
    }
    // Relies on AC Back being the last case, with Escape still down from it.
    EXPECT_TRUE(input.TakeKey(Key::Escape));
    EXPECT_FALSE(input.TakeKey(Key::Escape));
}

TEST_F(InputTest, ClosingTheWindowCanBeCancelled) {
    Subscription guard = Application::Get().onQuitRequested.Subscribe([](QuitRequest& quit) { quit.cancelled = true; });
    game.Quit();
    EXPECT_FALSE(Application::Get().IsQuitting());
    guard.Reset();
    game.Quit();
    EXPECT_TRUE(Application::Get().IsQuitting());
}

}  // namespace
}  // namespace reelpath
