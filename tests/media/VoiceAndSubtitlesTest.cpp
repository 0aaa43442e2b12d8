/*
 * Checks that a clip's voice track and subtitles follow the shared player. The voice tests pause,
 * seek and switch clips and compare the time of the voice with that of the picture. The subtitle
 * tests write .srt files named after a clip into language folders, play the clip and have the
 * widget look them up again. Where a clip without a track or subtitles is needed, it is "second".
 */
#include "MediaTest.h"
#include "core/AssetUtility.h"
#include "core/Const.h"
#include "core/sound/SoundExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/video/VideoDisplay.h"
#include "framework/SettingComponent.h"
#include "media/ClipSubtitles.h"

namespace reelpath {
namespace {

class Voice : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        gameFolder.Write("Media/gamemain/res/mansound/first.dat", "");
        gameFolder.Write(AssetUtility::GetManSoundAsset("first"),
                         ReadFile(gameFolder / AssetUtility::GetManSoundAsset("c1_arrival")));
        SetVoice(true);
    }

    static void SetVoice(bool on) {
        GameManager::Setting().SetBool(Const::PerUser(Const::SettingKey::ManSoundOpen), on);
    }
    static AudioSource& Source() { return *SoundExtension::ManSoundSource(); }

    void ExpectInStep() {
        game->WaitUntil([&] { return Source().IsPlaying(); }, "the voice");
        game->Step(3);
        EXPECT_NEAR(Source().Time(), Player().Time(), 0.07);
    }
    // Runs `meanwhile` while the picture stands still. The voice must be silent at the end of the
    // pause, and what happens on resuming is left for the caller to check.
    void PauseFor(
        Driver::Duration time, const std::function<void()>& meanwhile = [] {}) {
        GameManager::MediaPlayer().Pause();
        meanwhile();
        game->Advance(time);
        EXPECT_FALSE(Source().IsPlaying());
        GameManager::MediaPlayer().Play();
    }
};

TEST_F(Voice, IsInStepAfterASeekAndWheneverThePictureResumes) {
    Play("first");
    ExpectInStep();
    SeekTo(4);
    ExpectInStep();
    // The plus turns the empty lambda into a function pointer, so the three entries share one
    // type. Whether the voice was left alone, paused or stopped during the pause, resuming must
    // bring it back in step.
    for (const auto halt : {+[] {}, SoundExtension::PauseManSound, SoundExtension::StopManSound}) {
        PauseFor(0.5s, halt);
        ExpectInStep();
    }
}

TEST_F(Voice, FollowsTheSettingAndEndsWithItsClip) {
    SetVoice(false);
    Play("first");
    game->Advance(1s);
    EXPECT_FALSE(Source().IsPlaying());
    // Turned on in mid-clip, the setting takes effect when the picture resumes, and at the clip's
    // current time.
    PauseFor(0.1s, [] { SetVoice(true); });
    ExpectInStep();

    Play("second");
    SeekTo(2);
    game->Step(3);
    EXPECT_FALSE(Source().IsPlaying());

    Play("first");
    ExpectInStep();
    Player().Close();
    game->Step();
    EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(Voice, ADamagedTrackIsLoggedOnceAndThePictureGoesOn) {
    gameFolder.Write(AssetUtility::GetManSoundAsset("first"), "no sound");
    Play("first");
    game->WaitUntil([&] { return log.Take("Can not load asset") == 1; }, "the failure");
    SeekTo(2);
    // Passing 2.5 takes half a second of real playback, which the seek to 2 alone cannot give.
    game->WaitUntil([&] { return Player().Time() > 2.5; }, "the picture");
}

using ClipSubtitlesTest = MediaTest;

TEST_F(ClipSubtitlesTest, ShowInTheCurrentLanguageAndHideForAClipWithout) {
    UseBareForm("MenuForm", R"(<VideoDisplay name="Display" anchor="stretch"/><Use template="Subtitles"/>)");
    gameFolder.Write("Media/Subtitles/EN/first.srt", "1\n00:00:00,000 --> 00:00:09,000\nHello\n");
    gameFolder.Write("Media/Subtitles/KR/first.srt", "1\n00:00:00,000 --> 00:00:09,000\n안녕\n두 번째 줄\n");
    game->Open("MenuForm");
    Widgets::Find("MenuForm:Display").Require<VideoDisplay>().SetPlayer(Player());
    // Tells a hidden widget from one that is shown with empty text. The cues run from 0 to 9 s, so
    // a line is already due three steps after the start.
    const auto lineOf = [&](const std::string& name) {
        Play(name);
        Widgets::Find("MenuForm:Subtitles").Require<ClipSubtitles>().SetSubtitlesInfo();
        game->Step(3);
        return Widgets::Find("MenuForm:Subtitles").IsActive() ? game->Text("MenuForm:Subtitles") : "hidden";
    };

    EXPECT_EQ(lineOf("first"), "Hello");
    EXPECT_EQ(lineOf("second"), "hidden");
    SetLanguage(Language::Korean);
    EXPECT_EQ(lineOf("first"), "안녕\n두 번째 줄");
    KeepScreenshot(game->Screenshot(), "subtitles");
}

TEST_F(ClipSubtitlesTest, AFileWithNoCueIsLoggedOnceWithItsPathAndShowsNothing) {
    UseBareForm("MenuForm", R"(<VideoDisplay name="Display" anchor="stretch"/><Use template="Subtitles"/>)");
    game->Open("MenuForm");
    // Neither file yields a cue. In the first, one cue ends before it starts and the other holds
    // nothing but an empty tag; the second file is the beginning of a video.
    const std::string notSubtitles[] = {
        "1\n00:00:05,000 --> 00:00:01,000\nbackwards\n\n2\n00:00:02,000 --> 00:00:03,000\n<i></i>\n",
        ReadFile(gameFolder / "Media/Video/CG.mp4").substr(0, 4096),
    };
    for (const std::string& file : notSubtitles) {
        gameFolder.Write("Media/Subtitles/EN/first.srt", file);
        Play("first");
        Widgets::Find("MenuForm:Subtitles").Require<ClipSubtitles>().SetSubtitlesInfo();
        game->Advance(2s);
        EXPECT_EQ(log.Take((gameFolder / "Media/Subtitles/EN/first.srt").string() + " has no cue"), 1);
        EXPECT_EQ(game->Text("MenuForm:Subtitles"), "");
    }
}

}  // namespace
}  // namespace reelpath
