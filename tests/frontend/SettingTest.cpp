// The settings screen over the main menu, by real pointer and keys.

#include "core/AssetUtility.h"
#include "core/Const.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "media/MediaPlayerComponent.h"
#include "media/PlayVideoClass.h"
#include "playtest/Ffmpeg.h"
#include "support/GameTest.h"
#include "support/Loudness.h"
#include "support/Sample.h"
#include "support/StandInBrowser.h"

namespace reelpath {
namespace {

using namespace testing;

// A path is the form's name, a colon and then the widget's place inside the form. The knob of a
// switch is its child "Icon", which Knob() appends.
constexpr char kVoice[] = "SettingForm:Root/Toggle_man";
constexpr char kVideo[] = "SettingForm:Root/Toggle_video";
constexpr char kSounds[] = "SettingForm:Root/Toggle_sound";
constexpr char kMusic[] = "SettingForm:Root/Toggle_music";
constexpr char kTitle[] = "SettingForm:Root/Title";
// These ids go to LoadLanguage, which gives the text in the present language, so a label can be
// compared with its word after a language change.
constexpr int kSettingsWord = 2000;
constexpr int kStoryWord = 24;

// The base class does not start the game, so a test can write settings, configs and sounds first
// and then call EnterMenu().
class SettingTest : public UnstartedGameTest {
protected:
    // The menu and the settings are the real forms. PlayVideoForm is replaced by a single picture,
    // since the credits test needs only the data that the form was opened with.
    SettingTest() {
        for (const char* form : {"MenuForm", "SettingForm"}) UseRealForm(form);
        for (const char* screen : {"PlayVideoForm"})
            UseBareForm(screen, R"(<Image name="Paper" sprite="Common/paper_bg" anchor="stretch" fit="cover"/>)");
        options.engine.window.size = {1280, 720};
    }

    // Starts the game and signs in. A second call within one test serves as a restart on the same
    // data folder, which is how the tests prove that a value was stored and not merely remembered.
    void EnterMenu() {
        Start();
        SignIn();
        game->WaitShown(kMenuSetup);
    }
    // Needs the menu's setup button on screen, so EnterMenu() comes first, or the closing of an
    // earlier settings screen. The wait for the title keeps later clicks from arriving before the
    // form is up.
    void OpenSettings() {
        game->Click(kMenuSetup);
        game->WaitShown(kTitle);
    }

    // Reads only x, because y is the same on both sides: 17.6 is on and -17.6 is off.
    static float Knob(const char* toggle) {
        return Widgets::Find(fmt::format("{}/Icon", toggle)).Rect().AnchoredPosition().x;
    }
    static Slider& SliderOf(std::string_view name) {
        return Widgets::Find(fmt::format("SettingForm:Root/Slider_{}", name)).Require<Slider>();
    }
    // The CanvasGroup sits on the slider's own widget, so its alpha greys the slider: 1.0 when the
    // channel is heard, 0.3 when it is muted.
    static float Alpha(std::string_view name) {
        return Widgets::Find(fmt::format("SettingForm:Root/Slider_{}", name)).Require<CanvasGroup>().Alpha();
    }
    // The key is a pattern that FormatText fills with the group's name, so each sound group has an
    // entry of its own.
    static bool Stored(std::string_view key, std::string_view group) {
        return GameManager::Setting().GetBool(FormatText(key, group));
    }
};

TEST_F(SettingTest, EachSwitchMutesItsChannelAndGreysItsSlider) {
    EnterMenu();
    OpenSettings();
    struct Case {
        const char* toggle;
        const char* slider;
        std::string_view group;
    };
    for (const auto& [toggle, slider, group] :
         {Case{kVideo, "video", SoundGroupName::Sound}, Case{kSounds, "sound", SoundGroupName::UISound},
          Case{kMusic, "music", SoundGroupName::Music}}) {
        SCOPED_TRACE(toggle);
        // The switches start on, so this first click mutes. The second click below must undo the
        // mute, the lock on the slider, the grey and the knob's place, or the next use of the
        // switch would start from a wrong state.
        game->Click(toggle);
        EXPECT_TRUE(SoundExtension::IsMuted(group));
        EXPECT_TRUE(Stored(Const::SettingKey::SoundGroupMuted, group));
        EXPECT_FALSE(SliderOf(slider).IsInteractable());
        EXPECT_EQ(Alpha(slider), 0.3f);
        EXPECT_EQ(Knob(toggle), -17.6f);

        game->Click(toggle);
        EXPECT_FALSE(SoundExtension::IsMuted(group));
        EXPECT_TRUE(SliderOf(slider).IsInteractable());
        EXPECT_EQ(Alpha(slider), 1.0f);
        EXPECT_EQ(Knob(toggle), 17.6f);
    }
    // The loop left the video switched on, so this click mutes it again. This switch also reaches
    // the media player and stores a second mute under "Master", which the loop's checks on its own
    // group would not notice.
    game->Click(kVideo);
    EXPECT_TRUE(GameManager::MediaPlayer().IsMute());
    EXPECT_TRUE(Stored(Const::SettingKey::SoundGroupMuted, "Master"));
}

TEST_F(SettingTest, SlidersSetTheVolumesWhichTheScreenShowsAgainAfterARestart) {
    EnterMenu();
    OpenSettings();
    game->Drag("SettingForm:Root/Slider_music/Rail/Handle", Vec2(-200, 0));
    game->Drag("SettingForm:Root/Slider_video/Rail/Handle", Vec2(-100, 0));
    const float music = SliderOf("music").Value();
    const float video = SliderOf("video").Value();
    // These two guards prove that the drags moved the handles. Without them the comparisons below
    // would also hold for sliders that had stayed at their starting values.
    ASSERT_LT(music, 0.9f);
    ASSERT_LT(video, 0.95f);
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(SoundGroupName::Music), music);
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(SoundGroupName::Sound), video);
    // The video slider drives two things at once, the Sound group and the media player, and both
    // must follow the same value.
    EXPECT_FLOAT_EQ(GameManager::MediaPlayer().GetVolume(), video);

    // A muted channel's slider takes no drag.
    game->Click(kMusic);
    game->Drag("SettingForm:Root/Slider_music/Rail/Handle", Vec2(150, 0));
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(SoundGroupName::Music), music);

    // The game starts anew here, so the volumes and the mute can come only from what was stored.
    // The music was left switched off, and therefore its slider must come back grey with the
    // volume it had before the refused drag.
    EnterMenu();
    OpenSettings();
    EXPECT_FLOAT_EQ(SliderOf("music").Value(), music);
    EXPECT_FLOAT_EQ(SliderOf("video").Value(), video);
    EXPECT_FALSE(Widgets::Find(kMusic).Require<Toggle>().IsOn());
    EXPECT_EQ(Alpha("music"), 0.3f);
    EXPECT_TRUE(SoundExtension::IsMuted(SoundGroupName::Music));
}

TEST_F(SettingTest, TheMusicSwitchAndSliderAreHeard) {
    // The tone lasts ten seconds, longer than the game time that the test steps through, so
    // silence after the switch means a mute and not the end of the sound. It is copied into the
    // game folder because PlaySound is given only its name.
    MakeWithFfmpeg(dataFolder / "tone.mp3", "-f lavfi -i sine=d=10");
    gameFolder.Write("tone.mp3", ReadFile(dataFolder / "tone.mp3"));
    BreakClickSound();
    // Only the music is to be heard: no menu video beneath, and the interface sounds muted first.
    UseBareForm("MenuForm");
    Start();
    SignIn();
    game->WaitForm("MenuForm");
    game->Open("SettingForm");
    game->WaitShown(kTitle);
    game->Click(kSounds);
    const Loudness loudness;
    GameManager::Sound().PlaySound("tone.mp3", SoundGroupName::Music, 0, {});
    game->Advance(1.5s);
    const float before = loudness.Now();
    const float volume = SliderOf("music").Value();
    // The later limits are fractions of this loudness. If nothing were playing, they would shrink
    // towards zero and prove nothing.
    ASSERT_GT(before, 0.005f);

    game->Click(kMusic);
    game->Step(3);
    // A fiftieth of the earlier loudness counts as silence.
    EXPECT_LT(loudness.Now(), before / 50);

    game->Click(kMusic);
    game->Drag("SettingForm:Root/Slider_music/Rail/Handle", Vec2(100, 0));
    game->Step(3);
    const float raised = SliderOf("music").Value();
    ASSERT_GT(raised, volume);
    // Loudness must grow in proportion to the slider, within a tenth. For example, 0.1 heard at
    // the volume 0.5 becomes 0.15 at 0.75, with 0.015 allowed either way.
    EXPECT_NEAR(loudness.Now(), before * raised / volume, before * raised / volume / 10);
    Clicks();
}

TEST_F(SettingTest, OpeningShowsTheStoredValuesAndRunsOnlyTheHandlersOfChangedControls) {
    BreakClickSound();
    EnterMenu();
    // Clicks() gives the count since its last call, so this discards the clicks of the way into
    // the menu and leaves only those of the opening.
    Clicks();
    game->Open("SettingForm");
    game->WaitShown(kTitle);
    // The layout chooses no language, so the present one is switched on, as a player's choice would be.
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(VoiceReports(), 0u);
    // The voice is on for a new player, and its knob says so though no handler has placed it.
    EXPECT_TRUE(Widgets::Find(kVoice).Require<Toggle>().IsOn());
    EXPECT_EQ(Knob(kVoice), 17.6f);
    EXPECT_EQ(Knob(kVideo), 17.6f);

    // On the second opening the language is already switched on, so no control changes and no
    // handler may run. The count is emptied after Escape, which makes a click of its own.
    game->Key("Escape");
    Clicks();
    game->Open("SettingForm");
    game->WaitShown(kTitle);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(VoiceReports(), 0u);
}

TEST_F(SettingTest, TheVoiceSwitchIsTheSignedInUsersAndIsReportedEachTime) {
    EnterMenu();
    // The key ends in the user's id. User 8 is someone else on the same device, whose value must
    // survive the click of the signed-in user 7.
    GameManager::Setting().SetBool("Setting.ManSound.8", true);
    OpenSettings();
    game->Click(kVoice);
    // The default here is true, so the check passes only if false was really stored. A missing
    // entry would read as true and fail.
    EXPECT_FALSE(GameManager::Setting().GetBool("Setting.ManSound.7", true));
    EXPECT_TRUE(GameManager::Setting().GetBool("Setting.ManSound.8"));
    EXPECT_EQ(Knob(kVoice), -17.6f);
    // The report goes to the server apart from the click, so its count is read only after things
    // have settled.
    Settle();
    EXPECT_EQ(VoiceReports(), 1u);
    // The backslash belongs to the expected text: the field lies in JSON that is itself a quoted
    // string inside the request's body.
    EXPECT_THAT(server.Requests("report/manage").back().body, HasSubstr(R"(is_voice_on\":0)"));

    // Reopened, the knob stays on the stored side.
    game->Key("Escape");
    game->Step(2);
    OpenSettings();
    EXPECT_EQ(Knob(kVoice), -17.6f);
    game->Click(kVoice);
    Settle();
    EXPECT_EQ(VoiceReports(), 2u);
    EXPECT_TRUE(GameManager::Setting().GetBool("Setting.ManSound.7"));
}

TEST_F(SettingTest, ALanguageChangeRelabelsThisScreenAndTheMenuBeneath) {
    SaveLanguage(Language::English);
    BreakClickSound();
    EnterMenu();
    OpenSettings();
    Clicks();
    // The chosen language stays chosen, and nothing happens.
    game->Click("SettingForm:Root/ToggleGroup_Language/Toggle_EN");
    EXPECT_EQ(Clicks(), 0);
    // Two states are accepted: no stored language at all, or a stored "English". Only another
    // language in the settings would fail.
    EXPECT_FALSE(GameManager::Setting().HasSetting(Const::SettingKey::Language) &&
                 GameManager::Setting().GetString(Const::SettingKey::Language) != "English");

    game->Click("SettingForm:Root/ToggleGroup_Language/Toggle_JPN");
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(GameManager::Localization().GetLanguage(), Language::Japanese);
    EXPECT_EQ(GameManager::Setting().GetString(Const::SettingKey::Language), "Japanese");
    // The lookup shows that the label agrees with the present language, and the literal on the
    // next line shows that this language really is Japanese. Either check alone could pass with
    // the other one wrong.
    EXPECT_EQ(game->Text(kTitle), LocalizationExtension::LoadLanguage(kSettingsWord));
    EXPECT_EQ(game->Text(kTitle), "設定");
    EXPECT_FALSE(Widgets::Find("SettingForm:Root/ToggleGroup_Language/Toggle_EN").Require<Toggle>().IsOn());

    game->Key("Escape");
    // Closing by Escape makes one click too. None is left over from the language change, since the
    // count above was already taken.
    EXPECT_EQ(Clicks(), 1);
    EXPECT_THAT(game->Forms(), Not(Contains("SettingForm")));
    EXPECT_EQ(game->Text("MenuForm:BtnList/Btn_Story/Normal"), LocalizationExtension::LoadLanguage(kStoryWord));

    // The choice outlasts the program.
    EnterMenu();
    // The test began by saving English, so Japanese after this new start must come from the
    // player's choice.
    EXPECT_EQ(GameManager::Localization().GetLanguage(), Language::Japanese);
}

TEST_F(SettingTest, TheCreditsCloseTheScreenAndPlayTheEndVideo) {
    EnterMenu();
    OpenSettings();
    game->Click("SettingForm:Root/btn_dev");
    game->WaitForm("PlayVideoForm");
    EXPECT_THAT(game->Forms(), Not(Contains("SettingForm")));
    // The bare form keeps the data that it was opened with. As gives null for data of another
    // type, so the pointer is asserted before its fields are read.
    const auto* video = As<PlayVideoClass>(Bare("PlayVideoForm").data);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->type, v1::RESOURCE_TYPE_TITBIT);
    EXPECT_EQ(video->video, "END");
}

TEST_F(SettingTest, ThePrivacyPageOpensTheBuildsAddressInTheBrowser) {
    const StandInBrowser browser;

    EnterMenu();
    OpenSettings();
    game->Click("SettingForm:Root/btn_privacy");
    game->Step(2);
    EXPECT_THAT(game->Forms(), Not(Contains("SettingForm")));
    EXPECT_EQ(browser.AskedUrl(), "https://reelpath.example/privacy");
}

TEST_F(SettingTest, ABuildWithoutAPrivacyAddressSaysSoAndOpensNothing) {
    const StandInBrowser browser;
    // This replaces the config before the game starts. It holds the two version entries but no
    // PrivacyUrl, which is the case that the screen has to report.
    gameFolder.Write(AssetUtility::GetConfigAsset("BuildConfig"), "\tGameVersion\t\t1.0.0\n\tInternalVersion\t\t1\n");

    EnterMenu();
    OpenSettings();
    game->Click("SettingForm:Root/btn_privacy");
    game->Step(2);
    EXPECT_THAT(game->Forms(), Not(Contains("SettingForm")));
    EXPECT_THAT(game->Toasts(), ElementsAre("This page is not available in this version of the game."));
    game->Advance(0.4s);
    KeepScreenshot(game->Screenshot(), "settings-no-privacy-page");
    EXPECT_EQ(log.Take("The build config has no \"PrivacyUrl\"."), 1);
    // An empty string means that the browser was asked for no page. The settings close all the
    // same, as they do when the page exists.
    EXPECT_EQ(browser.AskedUrl(), "");
}

TEST_F(SettingTest, EscapeClosesOnlyTheSettings) {
    EnterMenu();
    OpenSettings();
    game->Key("Escape");
    game->Step(2);
    EXPECT_THAT(game->Forms(), Not(Contains("SettingForm")));
    EXPECT_THAT(game->Forms(), Contains("MenuForm"));
    // The menu must be usable again and not merely in the list of forms, so the visibility of its
    // button is checked as well.
    EXPECT_TRUE(game->IsShown(kMenuSetup));
}

}  // namespace
}  // namespace reelpath
