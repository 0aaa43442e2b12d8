/*
 * Plays clips written by the test itself and checks what they do to a child object and which
 * events they raise. Layouts turn clip files into named states; a clip with faults already fails
 * there, before anything is played. Times are chosen between keys, so that the interpolation shows
 * in the numbers.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, PlaysNamedStatesWithTheirEvents) {
    // The events stand in the wrong order on purpose of the check below: they must come by time,
    // begin before end.
    gameFolder.Write("Resources/Clips/fly.clip", R"(
        <Clip>
          <Track path="Bg" property="pos"><Key time="0" value="0 10"/><Key time="1" value="0 110"/></Track>
          <Track path="Bg" property="alpha"><Key time="0.5" value="1"/><Key time="1" value="0" ease="inQuad"/></Track>
          <Track path="Bg" property="active"><Key time="0" value="true"/><Key time="1" value="false"/></Track>
          <Event time="1" name="end"/>
          <Event time="0" name="begin"/>
        </Clip>)");
    gameFolder.Write("Resources/Clips/beat.clip", R"(<Clip loop="true"><Event time="0.5" name="beat"/></Clip>)");
    // A clip is named by the text before "=", or else by the last part of its path, here "beat".
    Show(R"(<Animator clips="Rise=Clips/fly Clips/beat" onEvent="Text"/><Object name="Bg" active="false"/>)");
    auto& animator = Find<Animator>(".");

    animator.Play("Rise");
    // Play applies the state at time 0 at once, without a step of the game.
    EXPECT_THAT(RectOf("Bg").AnchoredPosition(), IsNear(0, 10));
    game.Advance(0.75s);
    // 10 + 0.75 * 100 = 85. Alpha is halfway between its keys, where inQuad gives 0.25, so 1 -
    // 0.25 = 0.75.
    EXPECT_THAT(RectOf("Bg").AnchoredPosition(), IsNear(0, 85));
    EXPECT_NEAR(Find<CanvasGroup>("Bg").Alpha(), 0.75, 0.01);
    EXPECT_TRUE(game.IsShown("TestForm:Bg"));
    game.Advance(std::chrono::duration<float>(animator.Length("Rise") - 0.75f));
    EXPECT_FALSE(Widgets::Find("TestForm:Bg").IsActive() || animator.IsPlaying());
    EXPECT_THAT(Calls(), ElementsAre("begin", "end"));

    animator.Play("beat");
    // A missing state is logged and leaves beat running, with its events at 0.5, 1 and 1.5 s.
    animator.Play("Missing");
    game.Advance(1.6s);
    EXPECT_THAT(Calls(), ElementsAre("beat", "beat", "beat"));
    EXPECT_EQ(log.Take("no animation state \"Missing\""), 1);
}

TEST_F(AnimatorTest, ABrokenClipIsAnErrorOfTheLayout) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Track path="Gone" property="z"><Key time="0" value="1"/></Track>)", "Gone is missing"},
        {R"(<Track property="wobble"/>)", "\"wobble\" is not one of"},
        {R"(<Track property="z"/>)", "needs keys"},
        {R"(<Track property="pos"><Key time="0" value="1"/></Track>)", "not 2 numbers"},
    };
    // Every case has a file of its own, c1 to c4, so that no clip read earlier can answer for a
    // later one.
    for (int i = 0; const auto& [content, complaint] : cases) {
        gameFolder.Write(fmt::format("Resources/c{}.clip", ++i), fmt::format("<Clip>{}</Clip>", content));
        EXPECT_THAT(FailureOf([&] { Show(fmt::format(R"(<Animator clips="c{}"/>)", i)); }), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace reelpath
