/*
 * Starts coroutines on a component and follows them through a trace to which they add words. A
 * routine belongs to its owner: hiding, holding or destroying the owner's object decides whether
 * it goes on. A second is 60 steps of the game, which the tests use to stop just short of a wait's
 * end.
 */
#include "engine/system/Clock.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

class RoutineTest : public EngineTest {
protected:
    // The word comes before the wait, so the trace has one tick at the start and one more for each
    // full second.
    Routine Tick(int times) {
        for (int i = 0; i < times; ++i) {
            trace += "tick ";
            co_await Seconds(1);
        }
    }

    Routine TickThenWait() {
        co_await Tick(2);
        co_await Until([&] { return go; });
        trace += "done";
    }

    Routine UseLater(Ref<SceneObject> object) {
        co_await NextFrame();
        object->Hide();
        trace += "used";
    }

    Routine DestroyOwner() {
        co_await NextFrame();
        owner.Object().Destroy();
        trace += "destroyed ";
        co_await NextFrame();
        trace += "went on";
    }

    Component& owner = Show("").Require<TestForm>();
    std::string trace;
    bool go = false;
};

TEST_F(RoutineTest, RunsAtOnceUpToEachWaitAndThroughNestedRoutines) {
    owner.StartRoutine(TickThenWait());
    EXPECT_EQ(trace, "tick ");
    game.Step(59);
    EXPECT_EQ(trace, "tick ");
    game.Step();
    EXPECT_EQ(trace, "tick tick ");
    // Both ticks are over after 2 s; the rest of the time shows that Until waits for go.
    game.Advance(5s);
    go = true;
    game.Step();
    EXPECT_EQ(trace, "tick tick done");
}

TEST_F(RoutineTest, StopsByHandleByHidingAndByTimeScale) {
    const RoutineHandle handle = owner.StartRoutine(Tick(9));
    handle.Stop();
    game.Advance(2s);

    owner.StartRoutine(Tick(9));
    canvas.Hide();
    owner.StartRoutine(Tick(9));
    canvas.Show();
    game.Advance(2s);

    Clock::Get().SetTimeScale(0);
    owner.StartRoutine(Tick(9));
    game.Advance(2s);
    // Four starts after the stopped one would be too many to tell apart, so count them: the
    // stopped, the hidden and the time-scaled routine tick once each. The one started while the
    // canvas was hidden never ticks, and showing the canvas revives nothing.
    EXPECT_EQ(trace, "tick tick tick ");
}

TEST_F(RoutineTest, WaitsWhileItsOwnerIsHeldAndCountsNoneOfThatTime) {
    owner.StartRoutine(Tick(3));
    game.Advance(0.5s);
    canvas.SetHeld(true);
    game.Advance(5s);
    EXPECT_EQ(trace, "tick ");
    canvas.SetHeld(false);
    // 0.5 + 0.45 s is short of the second, as the 5 s held do not count; the next 0.1 s completes
    // it.
    game.Advance(0.45s);
    EXPECT_EQ(trace, "tick ");
    game.Advance(0.1s);
    EXPECT_EQ(trace, "tick tick ");
    game.Advance(1s);
    EXPECT_EQ(trace, "tick tick tick ");
}

TEST_F(RoutineTest, MayOutliveWhatItPointsToAndDestroyItsOwner) {
    SceneObject& doomed = stage.AddChild("Doomed");
    owner.StartRoutine(UseLater(doomed));
    owner.StartRoutine(DestroyOwner());
    doomed.Destroy();
    game.Step(3);
    // UseLater fails at the destroyed object, before "used", and is logged without harming the
    // other routine. DestroyOwner still finishes the step it is in, but is not resumed after its
    // next wait.
    EXPECT_EQ(trace, "destroyed ");
    EXPECT_EQ(log.Take("has been destroyed"), 1);
}

}  // namespace
}  // namespace reelpath
