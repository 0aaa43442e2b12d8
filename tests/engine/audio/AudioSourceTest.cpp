/*
 * Plays a generated tone and measures the loudness of what is mixed while the game's clock
 * advances. Loading answers through a callback, so the fixture steps the game until the clip or
 * the cause of its failure is there. Expected loudness is the product of the tone's own 0.5, the
 * volume and the state of the fade.
 */
#include "engine/audio/AudioSource.h"
#include "playtest/Ffmpeg.h"
#include "support/EngineTest.h"
#include "support/Loudness.h"

namespace reelpath {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    // Two seconds at half of full loudness, in a form that has to be converted.
    void SetUp() override {
        // A sine with a peak of 0.707 has an effective value of 0.707 / √2 = 0.5.
        source.SetClip(
            Load(MakeWithFfmpeg(dataFolder / "tone.mp3", "-f lavfi -i 'aevalsrc=0.707*sin(2*PI*400*t):s=22050:d=2'")));
        ASSERT_TRUE(source.Clip()) << error;
    }

    AudioClipPtr Load(const Path& file) {
        // Empty means no answer yet; a null clip is an answer too, that of a failure.
        std::optional<AudioClipPtr> result;
        AudioClip::Load(file, [&](AudioClipPtr clip, const std::string& cause) {
            result = clip;
            error = cause;
        });
        game.WaitUntil([&] { return result.has_value(); }, "the clip");
        return *result;
    }

    AudioSource& source = stage.Add<AudioSource>();
    Loudness loudness;
    std::string error;
};

TEST_F(AudioSourceTest, PlaysPausesJumpsAndEndsByTheGamesClock) {
    EXPECT_NEAR(source.Clip()->Length(), 2, 0.005);
    source.SetTime(0.5f);
    source.Play();
    game.Advance(0.5s);
    EXPECT_NEAR(source.Time(), 1, 0.001);
    EXPECT_NEAR(loudness.Now(), 0.5, 0.05);

    source.Pause();
    game.Advance(1s);
    EXPECT_LT(loudness.Now(), 0.001);
    // A time set during the pause is where Play goes on: 1.5 + 0.4 = 1.9. Another 0.2 s passes the
    // end at 2 s, which also sets the time back to 0.
    source.SetTime(1.5f);
    source.Play();
    game.Advance(0.4s);
    EXPECT_NEAR(source.Time(), 1.9, 0.001);
    game.Advance(0.2s);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioSourceTest, LoopsFadesAndMutes) {
    source.SetLooping(true);
    source.SetVolume(0.8f);
    source.Play(1);
    game.Advance(0.5s);
    // Half through the fade: 0.5 * 0.8 * 0.5 = 0.2.
    EXPECT_NEAR(loudness.Now(), 0.2, 0.03);
    game.Advance(0.6s);
    // Drops the quiet values of the fade. The 4 s that follow cross the end of the 2 s clip twice,
    // so a gap in the loop would show as less than 0.4.
    loudness.TakeQuietest();
    game.Advance(4s);
    EXPECT_NEAR(loudness.TakeQuietest(), 0.4, 0.04);

    source.SetMuted(true);
    game.Step(3);
    EXPECT_LT(loudness.Now(), 0.001);
    source.SetMuted(false);
    source.Stop(1);
    game.Advance(0.75s);
    // A quarter of the fade is left, 0.4 * 0.25 = 0.1; the source counts as playing until it is
    // over.
    EXPECT_NEAR(loudness.Now(), 0.1, 0.03);
    game.Advance(0.3s);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AClipThatCannotBeLoadedSaysWhy) {
    EXPECT_FALSE(Load(dataFolder / "gone.mp3"));
    EXPECT_THAT(error, HasSubstr("gone.mp3: there is no such file"));
    ReplaceFile(dataFolder / "text.mp3", std::string(5000, 'x'));
    EXPECT_FALSE(Load(dataFolder / "text.mp3"));
    EXPECT_THAT(error, HasSubstr("text.mp3: it is not a whole"));
}

TEST(AudioDeviceTest, WithoutADeviceItMixesSilently) {
    // A fresh process, because the mixer chooses its driver once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process tells its result by its exit code, and its error output must contain the
    // message. The variable is set in the child alone, so the other tests keep their driver.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "none", true);
            std::_Exit(AudioDevice(false).IsSilent() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "no sound device");
}

}  // namespace
}  // namespace reelpath
