/*
 * Runs the sprite animation, the clip player and the over-calls by the game's clock. The fixture
 * writes its pictures and clips before it shows the layout that names them. The tests then step
 * the game and compare strings, built from sprite names or by the callbacks, so that order and
 * number are checked together. Calls() hands over what the form's handlers have noted since it was
 * last asked.
 */
#include "core/toolkit/AnimationUtil.h"
#include "core/toolkit/AnimatorExtend.h"
#include "core/toolkit/ToolkitTest.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "engine/ui/Image.h"

namespace reelpath {
namespace {

class AnimationToolsTest : public ToolkitTest {
protected:
    AnimationToolsTest() {
        const std::string picture = ReadFile(gameFolder / "Resources/Common/close.png");
        for (int i = 0; i < 4; ++i) gameFolder.Write(fmt::format("Resources/Run/{}.png", i), picture);
        gameFolder.Write("Resources/fly.clip", R"(<Clip><Event time="1" name="end"/></Clip>)");
        gameFolder.Write("Resources/beat.clip", R"(<Clip loop="true"><Event time="0.5" name="beat"/></Clip>)");
        // At 25 frames a second, a step comes with every third frame of the game.
        Show(R"(<Animator clips="fly beat"/><AnimationUtil/>
                <Image name="Run" size="9 9" active="false">
                  <UGUISpriteAnimation SpriteFrames="Run" FPS="25" OnPlayEnd="Ping"/>
                </Image>)");
    }

    // The present frame, and the one after each of so many steps.
    std::string FramesOver(int steps) {
        std::string frames = Find<Image>("Run").GetSprite()->Name();
        for (int i = 0; i < steps; ++i) {
            game.Step(3);
            frames += Find<Image>("Run").GetSprite()->Name();
        }
        return frames;
    }

    std::function<void()> Note(std::string note) {
        return [this, note] { notes += note; };
    }

    std::string notes;
};

TEST_F(AnimationToolsTest, FramesRunForwardBackwardAndInLoops) {
    auto& run = Find<UGUISpriteAnimation>("Run");
    // While its object is hidden the animation stands at frame 0; it moves on once the object is
    // shown.
    run.Play(true);
    EXPECT_EQ(FramesOver(1), "00");
    EXPECT_EQ(RectOf("Run").Size(), run.SpriteFrames[0]->Size());

    run.Object().Show();
    EXPECT_EQ(FramesOver(3), "0123");
    EXPECT_THAT(Calls(), IsEmpty());
    // Frame 3 keeps its own time on screen before the end is called, and the call comes once.
    EXPECT_EQ(FramesOver(2), "333");
    EXPECT_THAT(Calls(), ElementsAre("ping"));

    run.PlayReverse();
    EXPECT_EQ(FramesOver(4), "32100");
    EXPECT_FALSE(run.IsPlaying);

    run.Loop = true;
    // A reverse run goes on from the frame shown: from 3 down to 0 above, and here, looping, from
    // 0 round to 3.
    run.PlayReverse();
    EXPECT_EQ(FramesOver(2), "032");
    run.Rewind();
    EXPECT_EQ(FramesOver(5), "012301");
    run.Pause();
    EXPECT_EQ(FramesOver(1), "11");
    run.Resume();
    EXPECT_EQ(FramesOver(1), "12");
    run.Stop();
    for (const int outside : {-1, 4}) run.SetSprite(outside);
    EXPECT_EQ(FramesOver(1), "00");

    run.SetSpriteFrames("Nothing");
    run.Play();
    EXPECT_EQ(FramesOver(1), "00");
    // The reverse run and the loops have not called OnPlayEnd either.
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(AnimationToolsTest, AClipPlaysBetweenItsCallbacksUnlessStoppedOrMissing) {
    auto& util = Find<AnimationUtil>(".");
    auto& animator = Find<Animator>(".");
    util.PlayAnimation(animator, "fly", Note("("), Note(")"));
    game.Advance(0.9s);
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_EQ(notes, "(");

    // The first call's ending is still due 1 s after its own start. Only the second's is stopped,
    // and the 2 s further down do not bring it either.
    util.PlayAnimation(animator, "fly", nullptr, Note("stopped"));
    util.StopAniCoroutine();
    game.Advance(0.1s);
    EXPECT_EQ(notes, "()");

    util.PlayAnimation(animator, "lost", Note("["), Note("]"));
    game.Advance(2s);
    EXPECT_EQ(notes, "()[");
    EXPECT_EQ(log.Take("\"lost\""), 1);
}

TEST_F(AnimationToolsTest, OverCallsComeOnceOrAtEveryEnd) {
    auto& animator = Find<Animator>(".");
    AnimatorExtend::AddOverCall(animator, [&](const std::string& state) { notes += state + " "; });
    // fly ends at 1 s and its callback starts beat, whose ends at 1.5 s and 2 s give two "beat"s
    // but a single "once".
    AnimatorExtend::Play(animator, "fly", [&] { AnimatorExtend::Play(animator, "beat", Note("once ")); });
    game.Advance(2.2s);
    EXPECT_EQ(std::exchange(notes, ""), "fly once beat beat ");

    AnimatorExtend::RemoveOverCall(animator);
    AnimatorExtend::Play(animator, "fly", Note("interrupted"));
    animator.Play("beat");
    // Playing another state drops the waiting callback, while a state that does not exist calls
    // back at once.
    AnimatorExtend::Play(animator, "lost", Note("at once"));
    game.Advance(2s);
    EXPECT_EQ(notes, "at once");
    EXPECT_EQ(log.Take("没有：lostState"), 1);

    // The stored callback is a second owner of held, so a count of 1 shows that it was released
    // with its object.
    const auto held = std::make_shared<int>();
    AnimatorExtend::AddOverCall(animator, [held](const std::string&) {});
    animator.Object().Destroy();
    game.Step();
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace reelpath
