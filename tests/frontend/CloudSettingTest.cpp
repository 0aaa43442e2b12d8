// The cloud-gaming edition's settings screen, opened by its form id over a bare menu, by real pointer and keys.
#include <nlohmann/json.hpp>

#include "core/AssetUtility.h"
#include "core/sound/SoundExtension.h"
#include "engine/ui/Slider.h"
#include "framework/sound/SoundComponent.h"
#include "media/MediaPlayerComponent.h"
#include "playtest/Ffmpeg.h"
#include "support/GameTest.h"
#include "support/Loudness.h"
#include "support/StandInBrowser.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kForm[] = "CloudSettingForm";
constexpr char kTitle[] = "CloudSettingForm:Root/Title";
constexpr char kSlider[] = "CloudSettingForm:Root/Slider_video";

// Changes to options, game files and preferences come before OpenSettings, which starts the game,
// signs in and waits until the screen is shown. Calling it, or Start, again in the same test
// starts the game anew over the same data, which the tests use to check what is saved.
class CloudSettingTest : public UnstartedGameTest {
protected:
    CloudSettingTest() { options.engine.window.size = {1280, 720}; }

    void OpenSettings() {
        Start();
        SignIn();
        game->WaitForm("MenuForm");
        game->Open(kForm);
        game->WaitShown(kTitle);
    }
    bool IsOpen() const { return std::ranges::count(game->Forms(), kForm) > 0; }

    static float SliderValue() { return Widgets::Find(kSlider).Require<Slider>().Value(); }
    // The media player keeps its volume apart from the three sound groups, and the slider has to
    // set all four alike.
    static std::array<float, 4> Volumes() {
        return {GameManager::MediaPlayer().GetVolume(), SoundExtension::GetVolume(SoundGroupName::Sound),
                SoundExtension::GetVolume(SoundGroupName::UISound), SoundExtension::GetVolume(SoundGroupName::Music)};
    }
};

TEST_F(CloudSettingTest, TheSliderSetsEveryVolumeAtOnceAndTheMixIsHeardLower) {
    MakeWithFfmpeg(dataFolder / "tone.mp3", "-f lavfi -i sine=d=10");
    gameFolder.Write("tone.mp3", ReadFile(dataFolder / "tone.mp3"));
    BreakClickSound();
    OpenSettings();
    // The music starts at its own, lower volume, which the slider does not show until it is moved.
    ASSERT_EQ(SliderValue(), 1.0f);
    ASSERT_LT(SoundExtension::GetVolume(SoundGroupName::Music), 1.0f);

    const Loudness loudness;
    // The tone lasts 10 s, so it is still sounding when the loudness is measured again after the
    // click.
    GameManager::Sound().PlaySound("tone.mp3", SoundGroupName::Sound, 0, {});
    game->Advance(1.5s);
    const float before = loudness.Now();
    ASSERT_GT(before, 0.005f);

    // A press on the middle of the track puts the handle there.
    game->Click(kSlider);
    game->Step(3);
    const float value = SliderValue();
    EXPECT_NEAR(value, 0.5f, 0.01f);
    EXPECT_THAT(Volumes(), Each(FloatEq(value)));
    // At a slider value of 0.5 the mix must be half as loud as before, give or take a twentieth of
    // the earlier loudness.
    EXPECT_NEAR(loudness.Now(), before * value, before / 20);
    // Moving the slider makes no click; closing does.
    EXPECT_EQ(Clicks(), 0);

    // The volumes outlast the program, and the screen shows them again.
    Start();
    SignIn();
    game->WaitForm("MenuForm");
    // Checked before the screen opens, since opening can itself set the channels and would hide a
    // volume that was not saved.
    EXPECT_THAT(Volumes(), Each(FloatEq(value)));
    game->Open(kForm);
    game->WaitShown(kTitle);
    EXPECT_FLOAT_EQ(SliderValue(), value);
}

TEST_F(CloudSettingTest, OpeningShowsTheSoundVolumeAndGivesItToEveryChannel) {
    Start();
    SignIn();
    game->WaitForm("MenuForm");
    // Only the Sound group is changed, so the other channels can reach 0.4 only through the
    // opening of the screen.
    SoundExtension::SetVolume(SoundGroupName::Sound, 0.4f);
    game->Open(kForm);
    game->WaitShown(kTitle);
    EXPECT_FLOAT_EQ(SliderValue(), 0.4f);
    EXPECT_THAT(Volumes(), Each(FloatEq(0.4f)));
}

TEST_F(CloudSettingTest, TheCreditsCloseTheScreenAndPlayTheEndVideo) {
    const Path clip = MakeWithFfmpeg(dataFolder / "clip.mp4", "-f lavfi -i color=teal:s=64x36:r=10:d=3");
    server.ServeFile(".mp4", ReadFile(clip));
    // Builds the clip's address from the id asked for, so END leads to END.mp4 on this server. The
    // server's own address is captured by value, because the handler runs after this statement is
    // over.
    server.AnswerWith("resource/query", [origin = server.Url()](const ServerRequest& request) {
        const std::string name = nlohmann::json::parse(request.body).at("resourceId");
        return Data(fmt::format(R"({{"url":"{}/{}.mp4"}})", origin, name));
    });
    OpenSettings();
    game->Click("CloudSettingForm:Root/btn_dev");
    game->WaitClip("END");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(game->Forms().back(), "PlayVideoForm");
    const auto query = nlohmann::json::parse(server.Requests("resource/query").back().body);
    EXPECT_EQ(query.at("resourceId"), "END");

    // At its end the replay closes, and the screen does not come back.
    game->SharedPlayer().Seek(game->SharedPlayer().Duration() - 0.2);
    game->WaitUntil([&] { return game->Forms().back() != "PlayVideoForm"; }, "the credits to end");
    EXPECT_EQ(game->Forms().back(), "MenuForm");
}

TEST_F(CloudSettingTest, TheLinkOpensTheBuildsAddressInTheBrowser) {
    const StandInBrowser browser;
    // Another build, another address.
    const Path config = AssetUtility::GetConfigAsset("BuildConfig");
    std::string settings = ReadFile(REELPATH_GAME_DIR / config);
    const std::string link = "https://reelpath.example/cloud/privacy";
    const size_t at = settings.find(link);
    // Stops here if the shipped config no longer holds this link; replace would throw for a
    // position of npos.
    ASSERT_NE(at, std::string::npos);
    // The same config with only the link changed. The browser must be asked for this one, which
    // shows that the address is read from the config and not fixed in the code.
    gameFolder.Write(config, settings.replace(at, link.size(), "https://seats.reelpath.example/terms"));

    OpenSettings();
    game->Click("CloudSettingForm:Root/btn_privacy");
    game->Step(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(browser.AskedUrl(), "https://seats.reelpath.example/terms");
}

TEST_F(CloudSettingTest, ABuildWithoutTheLinksAddressSaysSoAndOpensNothing) {
    const StandInBrowser browser;
    // Holds two entries in the four-column form and no CloudLinkUrl, the key named in the log line
    // expected below.
    gameFolder.Write(AssetUtility::GetConfigAsset("BuildConfig"), "\tGameVersion\t\t1.0.0\n\tInternalVersion\t\t1\n");
    // Saved before the start, so the game comes up in Japanese and the toast has to be in that
    // language.
    ReplaceFile(dataFolder / "preferences.json", R"({"Setting.Language": "Japanese"})");

    OpenSettings();
    game->Click("CloudSettingForm:Root/btn_privacy");
    game->Step(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(game->Toasts(), ElementsAre("このバージョンのゲームでは、このページを開けません。"));
    game->Advance(0.4s);
    KeepScreenshot(game->Screenshot(), "cloud-settings-no-link");
    EXPECT_EQ(log.Take("The build config has no \"CloudLinkUrl\"."), 1);
    EXPECT_EQ(browser.AskedUrl(), "");
}

TEST_F(CloudSettingTest, TheCloseButtonAndEscapeCloseOnlyThisScreenWithAClick) {
    BreakClickSound();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        OpenSettings();
        // Drops the clicks counted while the screen was being opened, so that only the one made by
        // closing remains.
        Clicks();
        // Both ways of closing must give the same result: the menu stays open and one click is
        // heard.
        byKey ? game->Key("Escape") : game->Click("CloudSettingForm:Root/Btn_close");
        game->Step(2);
        EXPECT_FALSE(IsOpen());
        EXPECT_THAT(game->Forms(), Contains("MenuForm"));
        EXPECT_EQ(Clicks(), 1);
    }
}

}  // namespace
}  // namespace reelpath
