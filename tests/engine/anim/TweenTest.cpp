/*
 * Runs tweens and sequences by the game's clock and checks the values they write and the number of
 * their completions. A tween is bound to an object: it dies with it, stands still while it or an
 * ancestor is held, and can be killed through it. Unless a test sets another ease, the expected
 * values follow from one that slows down, which has covered 0.75 of the way at half time.
 */
#include "engine/anim/Tween.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween Count(float from, float to, float seconds) {
        return TweenValue(target, from, to, seconds, [this](float now) { value = now; });
    }

    SceneObject& target = stage.AddChild("Target");
    // No tween here passes through -1, so this value means that nothing has been written yet.
    float value = -1;
    int completions = 0;
};

TEST_F(TweenTest, EasesOutFromWhereItIsAfterTheDelayAndEndsExactly) {
    const Tween tween = TweenPosition(target, {200.1f, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    game.Advance(0.25s);
    // Moved during the delay: the start must be read when the delay ends. Half a second later it
    // is 100.1 + 0.75 * 100 = 175.1.
    target.Rect().SetAnchoredPosition({100.1f, 0});
    game.Advance(0.75s);
    EXPECT_THAT(target.Rect().AnchoredPosition(), IsNear(175.1, 0));
    game.Advance(0.5s);
    EXPECT_EQ(target.Rect().AnchoredPosition().x, 200.1f);
    EXPECT_FALSE(tween.IsActive());
    game.Advance(1s);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsBackAndForthUntilKilled) {
    const Tween tween = Count(0, 8, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    tween.OnComplete([&] { ++completions; });
    game.Advance(1.25s);
    // The second round runs backward, so 1.25 s gives 8 - 2 = 6; the third runs forward again and
    // gives 2 at 2.25 s.
    EXPECT_NEAR(value, 6, 0.01);
    game.Advance(1s);
    EXPECT_NEAR(value, 2, 0.01);
    tween.Kill();
    game.Advance(1s);
    EXPECT_NEAR(value, 2, 0.01);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnAndRepeats) {
    Sequence sequence(target);
    sequence.AppendInterval(1).Append(Count(0, 10, 1)).AppendCallback([&] { ++completions; }).Append(Count(20, 30, 1));
    sequence.SetLoops(2);
    game.Advance(0.9s);
    // Once appended, a tween waits for its turn and does not run by itself.
    EXPECT_EQ(value, -1);
    game.Advance(1.6s);
    // A round takes 3 s. At 2.5 s the second count is half through, 20 + 7.5; at 4.5 s the first
    // count of the second round is, giving 7.5.
    EXPECT_NEAR(value, 27.5, 0.01);
    EXPECT_EQ(completions, 1);
    game.Advance(2s);
    EXPECT_NEAR(value, 7.5, 0.01);
    game.Advance(9s);
    EXPECT_EQ(value, 30);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, DiesWithItsTargetEvenInItsOwnCallback) {
    // The target is destroyed while its tween is being updated. Neither this tween nor the other
    // one on the target may complete.
    Count(0, 1, 1).OnUpdate([&] { target.Destroy(); }).OnComplete([&] { ++completions; });
    TweenScale(target, Vec3(2), 1).OnComplete([&] { ++completions; });
    game.Advance(2s);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, StandsStillWhileAnAncestorIsHeldAndGoesOnFromThere) {
    SceneObject& inside = target.AddChild("Child");
    TweenValue(inside, 0, 10, 2, [this](float now) { value = now; })
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete([&] { ++completions; });
    const Tween outside = TweenScale(stage.AddChild("Other"), Vec3(2), 1);
    game.Advance(1.5s);
    EXPECT_NEAR(value, 5, 0.01);
    // The hold is set on the parent of the tween's object. One second of movement is done by then
    // and half a second more gives 7.5; the 3 s held count for nothing.
    target.SetHeld(true);
    game.Advance(3s);
    EXPECT_NEAR(value, 5, 0.01);
    EXPECT_FALSE(outside.IsActive());
    target.SetHeld(false);
    game.Advance(0.5s);
    EXPECT_NEAR(value, 7.5, 0.02);
    game.Advance(0.6s);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingByObjectSparesOtherBranches) {
    const Tween inside = TweenScale(target.AddChild("Child"), Vec3(2), 1);
    const Tween outside = TweenScale(stage.AddChild("Other"), Vec3(2), 1);
    // Killing by object reaches the tweens of its children too.
    KillTweens(target);
    EXPECT_FALSE(inside.IsActive());
    EXPECT_TRUE(outside.IsActive());
}

}  // namespace
}  // namespace reelpath
