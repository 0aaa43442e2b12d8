/*
 * Runs timers and MonoSingleton under simulated time. Timer callbacks append words to one string,
 * so a single comparison shows how often they ran and in what order. A test registers its timers,
 * moves the time on with game.Advance or game.Step, and takes the errors it expects from the log
 * by their count.
 */
#include "core/Timer.h"
#include "engine/system/Clock.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

using GameMain::Timer;

class TimerTest : public EngineTest {
protected:
    GameMain::TimerCallBack Say(const char* word) {
        return [this, word] { heard += word; };
    }

    Timer& timers = *Timer::Instance();
    std::string heard;
};

TEST_F(TimerTest, FiresAsOftenAsItsCountSaysOldestFirst) {
    timers.Register(1, Say("a"));
    timers.Register(1, Say("b"), {.key = "thrice", .repeatCount = 3});
    timers.Register(2, Say("c"), {.key = "endless", .repeatCount = -1});
    game.Advance(6s);
    // At 1 s a and b run, at 2 s b and c, at 3 s b, at 4 s and 6 s c: ab, bc, b, c, c.
    EXPECT_EQ(heard, "abbcbcc");
    EXPECT_FALSE(timers.GetIsExistTimer("thrice"));
    EXPECT_TRUE(timers.GetIsExistTimer("endless"));
}

TEST_F(TimerTest, RemovalByKeyTakesThemAllAndCallsBackOnlyWhenAsked) {
    for (const char* key : {"quiet", "quiet", "loud", "loud"}) timers.Register(key, 1, Say(key));
    const auto finished = timers.Register(0, {});
    timers.UnRegister("quiet", false);
    timers.UnRegister("loud", true);
    game.Advance(2s);
    EXPECT_EQ(heard, "loudloud");

    for (int i = 0; i < 5; ++i) timers.Register(1, Say("!"));
    // The timer behind this handle has already run out, so the call may only log; the five newer
    // timers must still run once each.
    timers.DestroyTimer(finished, true);
    game.Advance(1s);
    EXPECT_EQ(heard, "loudloud!!!!!");
    EXPECT_EQ(log.Take("Dont exist timer:"), 1);
}

TEST_F(TimerTest, FollowsTheTimeScaleItsOwnerAndAReset) {
    Clock::Get().SetTimeScale(0);
    timers.Register(1, Say("scaled "));
    timers.Register(1, Say("unscaled "), {.key = "reset", .isIgnoreTimeScale = true});
    timers.Register(1, Say("owned "), {.isIgnoreTimeScale = true})->AddTo(canvas);
    canvas.Destroy();
    game.Advance(0.9s);
    timers.ResetTimer("reset");
    // By the next check 1.8 s have passed, but only 0.9 s since the reset; the last 0.2 s bring
    // that to 1.1 s.
    game.Advance(0.9s);
    EXPECT_EQ(heard, "");
    game.Advance(0.2s);
    EXPECT_EQ(heard, "unscaled ");
}

TEST_F(TimerTest, ACallMayThrowRegisterAndRemoveEverything) {
    timers.Register(0, [] { throw Error("boom"); }, {.repeatCount = 2});
    timers.Register(0, [&] { timers.Register(0, [&] { timers.UnRegister(false); }); });
    timers.Register(0, Say("a"), {.repeatCount = -1});
    game.Step(5);
    // The innermost call, registered last, clears the list on the second step, after the endless
    // timer has added its second a. The throwing timer has run twice by then too.
    EXPECT_EQ(heard, "aa");
    EXPECT_EQ(log.Take("boom"), 2);
}

class Lonely : public MonoSingleton<Lonely> {
public:
    static constexpr std::string_view kTypeName = "Lonely";
};

using MonoSingletonTest = EngineTest;

TEST_F(MonoSingletonTest, IsMadeOnceOutlivesTheSceneAndIsNotMadeAgainOnceDestroyed) {
    Lonely* made = Lonely::Instance();
    Scene::Get().Unload();
    EXPECT_EQ(Lonely::Instance(), made);
    EXPECT_EQ(made->Object().Name(), "(singleton)Lonely");
    made->Object().Destroy();
    EXPECT_EQ(Lonely::Instance(), nullptr);

    // A component placed in the scene by hand becomes the instance; the second one is logged and
    // does not replace it.
    Lonely& placed = Scene::Get().Root().AddChild("A").Add<Lonely>();
    Scene::Get().Root().AddChild("B").Add<Lonely>();
    EXPECT_EQ(Lonely::Instance(), &placed);
    EXPECT_EQ(log.Take("不应该存在多个单例！"), 1);
}

}  // namespace
}  // namespace reelpath
