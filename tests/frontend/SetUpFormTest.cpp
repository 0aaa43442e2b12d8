// The desktop settings screen, opened by its form id over the main menu and driven by real pointer and keys.
#include "core/Const.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "engine/system/Preferences.h"
#include "engine/system/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "media/MediaPlayerComponent.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kFull[] = "SetUpForm:Display/ToggleGroup_Display/Toggle_Full";
constexpr char kWindow[] = "SetUpForm:Display/ToggleGroup_Display/Toggle_Window";
constexpr char kPicker[] = "SetUpForm:Display/Resolution";
// The label shares its name with the picker that contains it, so the last part appears twice.
constexpr char kSize[] = "SetUpForm:Display/Resolution/Resolution";
constexpr char kLeft[] = "SetUpForm:Display/Resolution/BtnLeft";
constexpr char kRight[] = "SetUpForm:Display/Resolution/BtnRight";
constexpr char kApply[] = "SetUpForm:Display/Resolution/BtnApply";
constexpr char kVoiceOn[] = "SetUpForm:Display/ToggleGroup_ManSound/Toggle_Open";
constexpr char kVoiceOff[] = "SetUpForm:Display/ToggleGroup_ManSound/Toggle_Close";
constexpr char kTitle[] = "SetUpForm:Bg/Title";
// The closing 7 marks the signed-in user, as it does in Setting.ManSound.7 further down.
constexpr char kFullScreenKey[] = "Setting.FullScreen.7";
constexpr char kWindowScreenKey[] = "Setting.WindowScreen.7";
// The label colour of a chosen toggle; the other one of the pair is white.
const Color kChosen = Color::FromBytes(53, 33, 13);

// Tests change stored preferences between EnterMenu and OpenSetUp, because the screen reads them
// when it opens.
class SetUpFormTest : public UnstartedGameTest {
protected:
    SetUpFormTest() {
        UseRealForm("SetUpForm");
        // The window starts at the first size in the picker's list, so a later change of size is
        // plainly the screen's doing.
        options.engine.window.size = {1920, 1080};
        // A click sound that fails to load leaves a line in the log, and that is what the click
        // counts rest on.
        BreakClickSound();
    }

    // Every test clicks, and only some count the clicks.
    void TearDown() override {
        // Gives a late click sound time to reach the log before the lines are removed. The check
        // covers a test that ends without a running game.
        if (game) game->Advance(0.2s);
        log.Take("UISound/Click.mp3");
    }

    // May be called again within a test, which starts the game anew over the preferences stored so
    // far.
    void EnterMenu() {
        Start();
        SignIn();
        game->WaitForm("MenuForm");
    }
    void OpenSetUp() {
        game->Open("SetUpForm");
        game->WaitShown(kTitle);
    }
    // The assertion leaves just this helper when it fails; the calling test goes on with its next
    // line.
    void Return() {
        game->Key("Escape");
        game->Step(2);
        ASSERT_THAT(game->Forms(), Not(Contains("SetUpForm")));
    }

    static bool IsOn(std::string_view toggle) { return Widgets::Find(toggle).Require<Toggle>().IsOn(); }
    static Color LabelColor(std::string_view toggle) {
        return Widgets::Find(fmt::format("{}/Label", toggle)).Require<Label>().GetColor();
    }
    // As stored, blanks and all.
    static std::string SizeText() { return Widgets::Find(kSize).Require<Label>().Text(); }
    // The display choices live in these preferences, while voice and language are read through the
    // game's Setting component.
    static Preferences& Stored() { return Preferences::Get(); }
    static void ExpectWindow(PixelSize size, bool fullScreen) {
        EXPECT_EQ(Window::Get().Size(), size);
        EXPECT_EQ(Window::Get().IsFullScreen(), fullScreen);
    }
};

TEST_F(SetUpFormTest, WithNoStoredSizeItOpensInFullScreenAndAWindowSizeAppliesOnlyOnApply) {
    EnterMenu();
    OpenSetUp();
    EXPECT_TRUE(IsOn(kFull));
    EXPECT_FALSE(IsOn(kWindow));
    EXPECT_EQ(LabelColor(kFull), kChosen);
    EXPECT_EQ(LabelColor(kWindow), Color::White());
    // The size picker is hidden in full screen, though its label already holds the first size of
    // the list.
    EXPECT_FALSE(game->IsShown(kPicker));
    EXPECT_EQ(SizeText(), "1920X1080");
    // The main procedure chose full screen for a new player.
    EXPECT_EQ(Stored().GetInt(kFullScreenKey), 1);
    // Reading the count also resets it, so this drops the clicks made while opening.
    Clicks();

    game->Click(kWindow);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(game->IsShown(kPicker));
    EXPECT_EQ(LabelColor(kWindow), kChosen);
    EXPECT_EQ(LabelColor(kFull), Color::White());
    // The fallback of -1 keeps a missing key from passing as a stored 0.
    EXPECT_EQ(Stored().GetInt(kFullScreenKey, -1), 0);
    // Choosing the window mode is stored at once, but the size is not written until Apply.
    EXPECT_FALSE(Stored().Has(kWindowScreenKey));
    ExpectWindow({1920, 1080}, false);

    game->Click(kRight);
    EXPECT_EQ(SizeText(), "1600X900");
    game->Click(kRight);
    // The last size in the list ends in a blank, and label and store both keep it. Trimming it in
    // one place would break the comparison with the list.
    EXPECT_EQ(SizeText(), "1280X720 ");
    // Stepping through the sizes changes the label and leaves the window alone.
    ExpectWindow({1920, 1080}, false);
    game->Click(kApply);
    EXPECT_EQ(Stored().GetString(kWindowScreenKey), "1280X720 ");
    ExpectWindow({1280, 720}, false);
    // Two steps to the right and one Apply.
    EXPECT_EQ(Clicks(), 3);

    // Around the ends of the list, both ways.
    game->Click(kRight);
    EXPECT_EQ(SizeText(), "1920X1080");
    game->Click(kLeft);
    EXPECT_EQ(SizeText(), "1280X720 ");

    // The stored text comes back as it was stored, blank and all.
    Return();
    // A fresh start, so the choice has to come from what was stored and not from the closed
    // screen.
    EnterMenu();
    OpenSetUp();
    EXPECT_TRUE(IsOn(kWindow));
    EXPECT_TRUE(game->IsShown(kPicker));
    EXPECT_EQ(SizeText(), "1280X720 ");
    // Stepping right wraps to the first size, which shows that the stored text, blank included,
    // was found as the last entry.
    game->Click(kRight);
    EXPECT_EQ(SizeText(), "1920X1080");
}

TEST_F(SetUpFormTest, FullScreenForgetsTheWindowSizeAndCoversTheDisplay) {
    EnterMenu();
    // Written before the screen opens, so that it starts out in window mode with the second size
    // of the list.
    Stored().SetString(kWindowScreenKey, "1600X900");
    Stored().SetInt(kFullScreenKey, 0);
    OpenSetUp();
    EXPECT_TRUE(IsOn(kWindow));
    EXPECT_EQ(SizeText(), "1600X900");
    EXPECT_EQ(Clicks(), 1);  // the language, which the layout leaves unchosen

    // Full screen acts at once, without Apply: the picker goes, the flag becomes 1, the stored
    // size is removed and the window takes the display's size.
    game->Click(kFull);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(game->IsShown(kPicker));
    EXPECT_EQ(Stored().GetInt(kFullScreenKey), 1);
    EXPECT_FALSE(Stored().Has(kWindowScreenKey));
    ExpectWindow(Window::Get().DisplaySize(), true);

    Return();
    OpenSetUp();
    EXPECT_TRUE(IsOn(kFull));
    EXPECT_FALSE(game->IsShown(kPicker));
    // With no stored size left, the label falls back to the first of the list.
    EXPECT_EQ(SizeText(), "1920X1080");
    EXPECT_EQ(Clicks(), 1);  // the return
}

TEST_F(SetUpFormTest, AStoredSizeOutsideTheListIsShownButNotApplied) {
    EnterMenu();
    Stored().SetString(kWindowScreenKey, "800X600");
    OpenSetUp();
    EXPECT_EQ(SizeText(), "800X600");
    // For a size that is not in the list, Apply changes neither the window nor the stored text.
    game->Click(kApply);
    ExpectWindow({1920, 1080}, false);
    EXPECT_EQ(Stored().GetString(kWindowScreenKey), "800X600");

    // Stepping left from an unknown size lands on the last entry, just as it does from the first
    // one.
    game->Click(kLeft);
    EXPECT_EQ(SizeText(), "1280X720 ");
    game->Click(kApply);
    ExpectWindow({1280, 720}, false);
    EXPECT_EQ(Stored().GetString(kWindowScreenKey), "1280X720 ");
}

// The display choices' handlers are attached by an opening after it has set them: the first opening shows a stored
// window size without acting on it, and a later one acts on a choice changed meanwhile as a player's click would.
TEST_F(SetUpFormTest, OnlyLaterOpeningsActOnADisplayChoiceThatChanged) {
    EnterMenu();
    // A window size stored beside a full screen flag of 1 is a contradiction. The first opening
    // leaves both the flag and the window as they are.
    Stored().SetString(kWindowScreenKey, "1600X900");
    Stored().SetInt(kFullScreenKey, 1);
    OpenSetUp();
    EXPECT_EQ(Clicks(), 1);  // the language
    EXPECT_EQ(Stored().GetInt(kFullScreenKey), 1);
    ExpectWindow({1920, 1080}, false);

    Return();
    // Without a stored size, the next opening has to switch the choice from window to full screen.
    // The handlers are attached by now, so this switch acts.
    Stored().Remove(kWindowScreenKey);
    // Drops the click of the return, so that the next count belongs to the opening alone.
    Clicks();
    OpenSetUp();
    // This one comes from the display choice; the language was already chosen by the first opening
    // and makes no sound again.
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(IsOn(kFull));
    ExpectWindow(Window::Get().DisplaySize(), true);
}

TEST_F(SetUpFormTest, TheVoiceChoicesAreTheSignedInUsersAndReportedEachTime) {
    EnterMenu();
    // The value of another user, 8, serves as a control: it must still be true after the signed-in
    // user turns the voice off.
    GameManager::Setting().SetBool("Setting.ManSound.8", true);
    OpenSetUp();
    EXPECT_TRUE(IsOn(kVoiceOn));
    EXPECT_EQ(LabelColor(kVoiceOn), kChosen);
    EXPECT_EQ(LabelColor(kVoiceOff), Color::White());
    Settle();
    // Setting the toggles while opening must not count as a choice, so nothing has been reported
    // yet.
    EXPECT_EQ(VoiceReports(), 0u);
    Clicks();

    game->Click(kVoiceOff);
    Settle();
    EXPECT_EQ(Clicks(), 1);
    // The fallback is true, so false can come just from a value that was really stored.
    EXPECT_FALSE(GameManager::Setting().GetBool("Setting.ManSound.7", true));
    EXPECT_TRUE(GameManager::Setting().GetBool("Setting.ManSound.8"));
    EXPECT_EQ(VoiceReports(), 1u);
    // The event is JSON carried as a string inside JSON, so its quotes arrive with a backslash,
    // and the raw literal matches it.
    EXPECT_THAT(server.Requests("report/manage").back().body, HasSubstr(R"(is_voice_on\":0)"));
    EXPECT_EQ(LabelColor(kVoiceOff), kChosen);
    EXPECT_EQ(LabelColor(kVoiceOn), Color::White());

    // The chosen one stays chosen.
    game->Click(kVoiceOff);
    EXPECT_EQ(Clicks(), 0);

    // Reopened, it shows the stored choice and tells the server nothing.
    Return();
    OpenSetUp();
    Settle();
    EXPECT_TRUE(IsOn(kVoiceOff));
    EXPECT_EQ(LabelColor(kVoiceOff), kChosen);
    EXPECT_EQ(VoiceReports(), 1u);

    game->Click(kVoiceOn);
    Settle();
    EXPECT_EQ(VoiceReports(), 2u);
    EXPECT_THAT(server.Requests("report/manage").back().body, HasSubstr(R"(is_voice_on\":1)"));
    EXPECT_TRUE(GameManager::Setting().GetBool("Setting.ManSound.7"));
}

TEST_F(SetUpFormTest, EachSwitchMutesItsChannelAndStopsItsSlider) {
    EnterMenu();
    OpenSetUp();
    struct Case {
        const char* name;
        std::string_view group;
    };
    // Pairs the name used in the widget paths with the sound group it controls; the two differ, as
    // in Bgm and Music.
    for (const auto& [name, group] :
         {Case{"MasterVolume", SoundGroupName::Sound}, Case{"SoundEffects", SoundGroupName::UISound},
          Case{"Bgm", SoundGroupName::Music}}) {
        SCOPED_TRACE(name);
        const std::string toggle = fmt::format("SetUpForm:Sound/Toggle_{}", name);
        const std::string handle = fmt::format("SetUpForm:Sound/Slider_{}/Rail/Handle", name);
        Slider& slider = Widgets::Find(fmt::format("SetUpForm:Sound/Slider_{}", name)).Require<Slider>();
        // Looks the icon up on each call, so it gives the current position: 16.6 to the right when
        // on, the same distance to the left when off.
        const auto knob = [&] { return Widgets::Find(toggle + "/Icon").Rect().AnchoredPosition(); };
        EXPECT_EQ(knob(), Vec2(16.6f, -3.0f));

        game->Drag(handle, Vec2(-150, 0));
        const float volume = slider.Value();
        // Makes sure the drag really lowered the volume. With an untouched slider the later
        // comparisons would prove little.
        ASSERT_LT(volume, 0.9f);
        EXPECT_FLOAT_EQ(SoundExtension::GetVolume(group), volume);

        game->Click(toggle);
        EXPECT_TRUE(SoundExtension::IsMuted(group));
        EXPECT_FALSE(slider.IsInteractable());
        EXPECT_EQ(knob(), Vec2(-16.6f, -3.0f));
        // The slider is locked while its channel is muted, so this drag must change nothing. The
        // volume also survives the muting itself.
        game->Drag(handle, Vec2(100, 0));
        EXPECT_FLOAT_EQ(SoundExtension::GetVolume(group), volume);

        game->Click(toggle);
        EXPECT_FALSE(SoundExtension::IsMuted(group));
        EXPECT_TRUE(slider.IsInteractable());
        EXPECT_EQ(knob(), Vec2(16.6f, -3.0f));
    }
    // The master is the shared player's too.
    EXPECT_FLOAT_EQ(GameManager::MediaPlayer().GetVolume(), SoundExtension::GetVolume(SoundGroupName::Sound));
    // Left muted on purpose, so that the reopened screen has a state other than the default to
    // show.
    game->Click("SetUpForm:Sound/Toggle_MasterVolume");
    EXPECT_TRUE(GameManager::MediaPlayer().IsMute());

    // Reopened, the knob and slider show the stored state.
    Return();
    OpenSetUp();
    EXPECT_FALSE(IsOn("SetUpForm:Sound/Toggle_MasterVolume"));
    EXPECT_EQ(Widgets::Find("SetUpForm:Sound/Toggle_MasterVolume/Icon").Rect().AnchoredPosition(), Vec2(-16.6f, -3.0f));
    EXPECT_FALSE(Widgets::Find("SetUpForm:Sound/Slider_MasterVolume").Require<Slider>().IsInteractable());
}

TEST_F(SetUpFormTest, ALanguageChangeRelabelsTheScreenAndKeepsTheChineseAndEnglishNamesInTheirOwnFonts) {
    // Saved before the start, so the game comes up in English whatever the default is.
    SaveLanguage(Language::English);
    EnterMenu();
    OpenSetUp();
    Clicks();
    // English is already in use, so choosing it again is no change and makes no sound.
    game->Click("SetUpForm:Language/ToggleGroup_Language/Toggle_EN");
    EXPECT_EQ(Clicks(), 0);

    game->Click("SetUpForm:Language/ToggleGroup_Language/Toggle_KRN");
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(GameManager::Localization().GetLanguage(), Language::Korean);
    EXPECT_EQ(GameManager::Setting().GetString(Const::SettingKey::Language), "Korean");
    EXPECT_EQ(game->Text(kTitle), "설정");
    // The expected text is looked up after the change, so it is the Korean one too.
    EXPECT_EQ(game->Text(kFull + std::string("/Label")), LocalizationExtension::LoadLanguage(2011));
    const auto fontOf = [](std::string_view toggle) {
        return Widgets::Find(fmt::format("SetUpForm:Language/ToggleGroup_Language/{}/Normal/Label", toggle))
            .Require<Label>()
            .Font();
    };
    // If both languages shared one font, the checks below would pass without telling anything.
    ASSERT_NE(UGuiForm::GetTMPFontAsset(Language::Korean), UGuiForm::GetTMPFontAsset(Language::English));
    EXPECT_EQ(fontOf("Toggle_KRN"), UGuiForm::GetTMPFontAsset(Language::Korean));
    // The Japanese name follows the font of the current language, here Korean, unlike the three
    // names checked next.
    EXPECT_EQ(fontOf("Toggle_JPN"), UGuiForm::GetTMPFontAsset(Language::Korean));
    for (const auto& [toggle, language] :
         {std::pair{"Toggle_CN", Language::ChineseSimplified}, std::pair{"Toggle_TC", Language::ChineseTraditional},
          std::pair{"Toggle_EN", Language::English}})
        EXPECT_EQ(fontOf(toggle), UGuiForm::GetTMPFontAsset(language)) << toggle;

    Return();
    // Just the click of the return: relabelling the screen set off no further choice.
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(SetUpFormTest, EscapeAndTheReturnButtonCloseOnlyThisScreen) {
    EnterMenu();
    OpenSetUp();
    // The button is dimmed to 0.6 at rest and fully opaque under the pointer. It is looked up on
    // each call, so the value is current.
    const auto alpha = [] { return Widgets::Find("SetUpForm:btn_return").Require<CanvasGroup>().Alpha(); };
    EXPECT_FLOAT_EQ(alpha(), 0.6f);
    game->Hover("SetUpForm:btn_return");
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // Any widget away from the return button would do; the pointer just has to leave it.
    game->Hover(kFull);
    EXPECT_FLOAT_EQ(alpha(), 0.6f);
    Clicks();
    game->Click("SetUpForm:btn_return");
    EXPECT_EQ(Clicks(), 1);
    EXPECT_THAT(game->Forms(), Not(Contains("SetUpForm")));
    EXPECT_THAT(game->Forms(), Contains("MenuForm"));

    // The second round closes the screen by Escape, and the menu underneath must not take the same
    // key.
    OpenSetUp();
    Return();
    EXPECT_THAT(game->Forms(), Contains("MenuForm"));
}

}  // namespace
}  // namespace reelpath
