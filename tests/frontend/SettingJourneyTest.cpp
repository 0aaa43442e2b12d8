// The settings as a player meets them across the game: a language chosen over the play screen, the video's sound as
// the mixer puts it out before and after a restart, and the credits from the settings screen.
#include <optional>

#include "core/DataTableExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "media/PlayVideoClass.h"
#include "play/SamplePlay.h"
#include "playtest/Ffmpeg.h"
#include "support/Loudness.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kTitle[] = "SettingForm:Root/Title";
constexpr char kJapanese[] = "SettingForm:Root/ToggleGroup_Language/Toggle_JPN";
constexpr char kVideo[] = "SettingForm:Root/Toggle_video";
constexpr char kVideoHandle[] = "SettingForm:Root/Slider_video/Rail/Handle";
constexpr char kSounds[] = "SettingForm:Root/Toggle_sound";
constexpr char kOption[] = "PlayForm:**/btn_opt1/Normal/Name";
constexpr char kMenuStory[] = "MenuForm:BtnList/Btn_Story/Normal";
constexpr int kSettingsWord = 2000;
constexpr int kStoryWord = 24;

bool IsOpen(Driver& game, std::string_view form) {
    return std::ranges::count(game.Forms(), form) > 0;
}

std::string WordOf(std::string_view label) {
    return LocalizationExtension::LoadLanguage(Widgets::Find(label).Require<LocalizationId>().id);
}

// The text of the first cue of a clip's subtitle file in the built game.
std::string FirstCue(std::string_view folder, std::string_view clip) {
    const std::string file = ReadFile(Path(REELPATH_GAME_DIR) / fmt::format("Media/Subtitles/{}/{}.srt", folder, clip));
    const size_t timing = file.find("-->");
    const size_t start = file.find('\n', timing) + 1;
    return file.substr(start, file.find_first_of("\r\n", start) - start);
}

// The sample on the local server, entered from the real menu, which stays open beneath the play screen.
class LanguageJourney : public SamplePlay {
protected:
    LanguageJourney() {
        UseRealForm("MenuForm");
        options.engine.window.size = {1280, 720};
    }

    void SetUp() override {
        StartSignedIn();
        game->Open("MenuForm");
        game->WaitShown(kMenuStart);
        game->Click(kMenuStart);
        game->WaitClip("c1_arrival");
    }
};

TEST_F(LanguageJourney, AnotherLanguageRelabelsEveryOpenScreenAndTheSubtitlesThatFollow) {
    ASSERT_THAT(game->Forms(), Contains("MenuForm"));
    SkipToTheEnd();
    game->WaitClip("c1_ghost");
    game->SharedPlayer().Seek(7.8);
    game->WaitShown(kOption);
    const std::string option = game->Text(kOption);
    const std::string menuStory = game->Text(kMenuStory);

    game->Click(kPlaySettings);
    game->WaitShown(kTitle);
    const std::string title = game->Text(kTitle);
    game->Click(kJapanese);
    EXPECT_NE(game->Text(kTitle), title);
    EXPECT_EQ(game->Text(kTitle), LocalizationExtension::LoadLanguage(kSettingsWord));
    EXPECT_EQ(game->Text(kTitle), "設定");
    game->Click(kSettingsClose);
    game->WaitUntil([&] { return !IsOpen(*game, "SettingForm"); }, "the settings to close");

    game->Step(2);
    EXPECT_NE(game->Text(kOption), option);
    EXPECT_EQ(game->Text(kOption), WordOf(kOption));
    KeepScreenshot(game->Screenshot(), "journey-play-japanese");
    game->Click(kFirstOption);
    game->WaitClip("c1_list");
    WaitLine(FirstCue("JP", "c1_list"));

    // Back out to the menu, which was under the play screen all along.
    for (int screen = 0; screen < 8 && game->Forms().back() != "MenuForm"; ++screen) {
        const std::string top = game->Forms().back();
        if (top == "AchievementReachForm" || top == "FavorLevelUpForm") {
            Bare(top).Close();
        } else {
            game->Key("Escape");
        }
        game->Advance(1s);
    }
    ASSERT_EQ(game->Forms().back(), "MenuForm");
    game->WaitShown(kMenuStory);
    EXPECT_NE(game->Text(kMenuStory), menuStory);
    EXPECT_EQ(game->Text(kMenuStory), LocalizationExtension::LoadLanguage(kStoryWord));
}

// A clip with a steady tone, played from the game's own folder on the replay screen, with the settings over it.
class VideoSoundJourney : public UnstartedGameTest {
protected:
    VideoSoundJourney() {
        MakeWithFfmpeg(gameFolder.Get() / "Media/Video/tone.mp4",
                       "-f lavfi -i color=teal:s=64x36:r=10:d=30 -f lavfi -i sine=d=30 -shortest");
        // A click that cannot be loaded is never heard over the tone.
        gameFolder.Write("Assets/GameMain/Res/UISound/Click.mp3", "no sound");
        options.engine.window.size = {1280, 720};
    }

    // Starts the game anew and listens to the tone for a while.
    float PlayTheTone() {
        Start();
        SignIn();
        game->WaitForm("MenuForm");
        loudness.emplace();
        game->Open("PlayVideoForm", PlayVideoClass(v1::RESOURCE_TYPE_MOMENT, "tone"));
        game->WaitClip("tone");
        game->Advance(1s);
        return loudness->Now();
    }
    void OpenSettings() {
        game->Open("SettingForm");
        game->WaitShown(kTitle);
    }
    float Heard() {
        game->Step(3);
        return loudness->Now();
    }
    static float VideoVolume() { return Widgets::Find("SettingForm:Root/Slider_video").Require<Slider>().Value(); }

    std::optional<Loudness> loudness;
};

TEST_F(VideoSoundJourney, TheVideoSwitchAndSliderAreHeardAndOutlastARestart) {
    const float full = PlayTheTone();
    ASSERT_GT(full, 0.01f);
    OpenSettings();
    game->Click(kSounds);
    game->Click(kVideo);
    EXPECT_LT(Heard(), full / 50);
    game->Click(kVideo);
    EXPECT_NEAR(Heard(), full, full / 10);

    game->Drag(kVideoHandle, Vec2(-200, 0));
    const float lowered = VideoVolume();
    ASSERT_LT(lowered, 0.8f);
    EXPECT_NEAR(Heard(), full * lowered, full * lowered / 10);

    EXPECT_NEAR(PlayTheTone(), full * lowered, full * lowered / 10);
    OpenSettings();
    EXPECT_FLOAT_EQ(VideoVolume(), lowered);
    game->Click(kVideo);

    EXPECT_LT(PlayTheTone(), full / 50);
    OpenSettings();
    EXPECT_FALSE(Widgets::Find(kVideo).Require<Toggle>().IsOn());
    game->Click(kVideo);
    EXPECT_NEAR(Heard(), full * lowered, full * lowered / 10);
    log.Take("UISound/Click.mp3");
}

// The credits from the settings screen over the real menu, on the local server.
class CreditsJourney : public LocalServerGame {
protected:
    CreditsJourney() {
        UseRealForm("MenuForm");
        options.engine.window.size = {1280, 720};
    }

    // The upper half of the screen, clear of the subtitles.
    Bitmap Picture() {
        Bitmap shot = game->Screenshot();
        shot.pixels.erase(shot.pixels.begin(), shot.pixels.begin() + shot.pixels.size() / 2);
        return shot;
    }
};

TEST_F(CreditsJourney, TheCreditsButtonPlaysTheCreditsFromTheServerAndComesBack) {
    StartSignedIn();
    game->Open("MenuForm");
    game->WaitShown(kMenuSetup);
    game->Click(kMenuSetup);
    game->WaitShown(kTitle);
    game->Click("SettingForm:Root/btn_dev");
    game->WaitClip("END");
    EXPECT_EQ(game->Forms().back(), "PlayVideoForm");
    EXPECT_FALSE(IsOpen(*game, "SettingForm"));
    EXPECT_THAT(game->SharedPlayer().Location(), HasSubstr(localServer->Url()));

    game->Advance(1s);
    const Bitmap earlier = Picture();
    game->Advance(1s);
    EXPECT_TRUE(game->SharedPlayer().IsPlaying());
    EXPECT_NE(Picture().pixels, earlier.pixels);

    game->SharedPlayer().Seek(game->SharedPlayer().Duration() - 0.2);
    game->WaitUntil([&] { return !IsOpen(*game, "PlayVideoForm"); }, "the credits to end");
    EXPECT_EQ(game->Forms().back(), "MenuForm");
    game->WaitShown(kMenuSetup);
}

// The credits from the settings screen over a story: they play on the shared player, the story does not move on
// meanwhile, and its clip comes back where it was, with no menu music over it.
class CreditsOverPlay : public SamplePlay {};

TEST_F(CreditsOverPlay, TheCreditsPlayAndGiveTheStoryBackWhereItWas) {
    WaitLine("you brought the key");
    const double time = game->SharedPlayer().Time();
    game->Click(kPlaySettings);
    game->WaitShown(kTitle);
    // Only music is left to be heard.
    game->Click(kVideo);
    game->Click(kSounds);
    const Loudness loudness;
    game->Click("SettingForm:Root/btn_dev");
    game->WaitClip("END");
    game->Advance(1s);
    EXPECT_TRUE(game->SharedPlayer().IsPlaying());
    EXPECT_GT(game->SharedPlayer().Time(), 0.5);

    game->SharedPlayer().Seek(game->SharedPlayer().Duration() - 0.2);
    game->WaitUntil([&] { return !IsOpen(*game, "PlayVideoForm"); }, "the credits to end");
    EXPECT_EQ(game->Forms().back(), "PlayForm");
    game->WaitClip("c1_arrival");
    game->Step(2);
    EXPECT_NEAR(game->SharedPlayer().Time(), time, 0.5);
    EXPECT_TRUE(game->SharedPlayer().IsPlaying());
    EXPECT_FALSE(Model().IsStoryPassed(101));
    game->Advance(1s);
    EXPECT_LT(loudness.Now(), 0.001f);
    WaitLine("car park");
    KeepScreenshot(game->Screenshot(), "journey-story-after-credits");
    SkipToTheEnd();
    game->WaitClip("c1_ghost");
    EXPECT_TRUE(Model().IsStoryPassed(101));
}

// The first clip leads to the story of the lantern, whose task banner comes a second into its clip.
class BannerLanguage : public SamplePlay {
protected:
    BannerLanguage() : SamplePlay(1051) {}
};

// The favor that the first clip gives is still on its way to the screen as the language changes.
TEST_F(BannerLanguage, TheBannersOnScreenTurnToTheNewLanguage) {
    constexpr char kBannerLine[] = "PlayForm:Overlays/Task/Lines/Line0";
    constexpr char kFavor[] = "PlayForm:Overlays/Favor/Text";
    constexpr int kLanternTask = 10509;
    SkipToTheEnd();
    game->WaitClip("c1_lantern");
    game->WaitShown(kBannerLine);
    const std::string english = game->Text(kBannerLine);
    game->Click(kPlaySettings);
    game->WaitShown(kTitle);
    game->Click(kJapanese);
    game->Click(kSettingsClose);
    game->Step(2);
    ASSERT_TRUE(game->IsShown(kBannerLine));
    EXPECT_NE(game->Text(kBannerLine), english);
    EXPECT_THAT(LocalizationExtension::LoadLanguage(kLanternTask), StartsWith(game->Text(kBannerLine)));
    KeepScreenshot(game->Screenshot(), "journey-banner-japanese");

    const std::string mina = LocalizationExtension::LoadLanguage(FindRow<DRCharacter>(1)->name);
    game->WaitUntil([&] { return game->IsShown(kFavor) && !game->Text(kFavor).empty(); }, "the favor's text");
    EXPECT_THAT(game->Text(kFavor), HasSubstr(mina));
    EXPECT_THAT(game->Text(kFavor), Not(HasSubstr("Mina")));
}

}  // namespace
}  // namespace reelpath
