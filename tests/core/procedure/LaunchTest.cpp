/*
 * Runs the launch from saved preferences, data tables and build config to either the launch form
 * or the failure screen. Each test prepares its files first and then boots, since the launch is
 * what reads them. Results are read from the open forms, the settings and the log, where Take
 * gives the number of matching messages. The later tests restart in various states and sign a user
 * in.
 */
#include "core/AssetUtility.h"
#include "core/DataTableExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/toast/ToastManager.h"
#include "engine/system/Application.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

class LaunchTest : public UnstartedGameTest {
protected:
    // Replaces the whole file, so settings left by an earlier start are gone too.
    void SavePreferences(std::string_view json) { ReplaceFile(dataFolder / "preferences.json", json); }

    // Boots into a launch that is expected to fail and returns the reason shown. The extra half
    // second gives any other form time to appear, as the failure screen must stand alone.
    std::string CauseOnScreen() {
        Boot();
        game->WaitForm("FailureScreen");
        game->Advance(0.5s);
        EXPECT_THAT(game->Forms(), ElementsAre("FailureScreen"));
        return game->Text("FailureScreen:**/Cause");
    }
};

TEST_F(LaunchTest, LoadsEveryTableAndAppliesTheSavedSettings) {
    SavePreferences(R"({"Setting.Quality": 1, "Setting.SoundMuted": 1, "Setting.UISoundVolume": 0.5})");
    Start();
    // One message per preloaded table, so this number changes when a table is added or removed.
    EXPECT_EQ(log.Take("Preload asset Datable."), 26);
    EXPECT_EQ(GameManager::Base().GameVersion, "1.0.0");
    EXPECT_EQ(Application::Get().QualityLevel(), 1);
    EXPECT_TRUE(SoundExtension::IsMuted("Sound") && !SoundExtension::IsMuted("Music"));
    // No music volume was saved, so this is the default, while UISound takes its saved 0.5.
    EXPECT_EQ(SoundExtension::GetVolume("Music"), 0.3f);
    EXPECT_EQ(SoundExtension::GetVolume("UISound"), 0.5f);

    UIExtension::CloseUIForm(UIFormId::LaunchForm);
    // An unknown table asked for after the launch is only logged, and no failure screen opens.
    DataTableExtension::LoadDataTable("Nothing");
    game->Advance(0.5s);
    EXPECT_THAT(game->Forms(), IsEmpty());
    EXPECT_EQ(log.Take("Can not get data row type with class name 'DRNothing'."), 1);
}

TEST_F(LaunchTest, TheLanguageIsTheSavedOneElseTheDevicesElseEnglish) {
    struct Case {
        const char* device;
        const char* saved;
        Language language;
        const char* savedAfter;
    };
    // With nothing saved the device decides: French is not offered, so English is used and saved,
    // while Traditional Chinese is used without being saved. A saved Japanese beats a Korean
    // device. A saved French is a known language but not offered, so it becomes English in the
    // file as well. Parrot is no language at all, so the device's Korean is used and the file
    // keeps Parrot.
    for (const auto& [device, saved, language, savedAfter] : {
             Case{"fr_FR.UTF-8", "", Language::English, "English"},
             Case{"zh_TW.UTF-8", "", Language::ChineseTraditional, ""},
             Case{"ko_KR.UTF-8", "Japanese", Language::Japanese, "Japanese"},
             Case{"ko_KR.UTF-8", "French", Language::English, "English"},
             Case{"ko_KR.UTF-8", "Parrot", Language::Korean, "Parrot"},
         }) {
        // The variable belongs to the whole process, so each case overwrites the one before.
        setenv("LANG", device, true);
        SavePreferences(fmt::format(R"({{"Setting.Language": "{}"}})", saved));
        Start();
        EXPECT_EQ(GameManager::Localization().GetLanguage(), language) << device << saved;
        EXPECT_THAT(ReadFile(dataFolder / "preferences.json"),
                    HasSubstr(fmt::format("Language\": \"{}\"", savedAfter)));
    }
    EXPECT_EQ(log.Take("can't convert to enum value.The string is Parrot."), 1);
}

TEST_F(LaunchTest, ABrokenTableIsNamedOnScreenWithAWayToQuit) {
    WriteTable("Story", "{\"Id\": 1}\n{\"Id\": 2, \"chapter\": \"one\"}");
    EXPECT_THAT(CauseOnScreen(), testing::AllOf(HasSubstr("DataTables/Story.json"), HasSubstr("chapter")));
    EXPECT_EQ(log.Take("Load data table faild. The error message:Assets/GameMain/Res/DataTables/Story.json, line 2: "
                       "Can not parse data table 'DRStory'"),
              1);
    KeepScreenshot(game->Screenshot(), "failure-screen");
    game->Click("FailureScreen:**/ButtonQuit");
    EXPECT_TRUE(Application::Get().IsQuitting());
}

TEST_F(LaunchTest, ABadTableFileIsNamedOnScreenAndInTheLogByItsFileLineAndReason) {
    std::string utf16;
    // A zero byte after each ASCII character makes this little-endian UTF-16 without a byte order
    // mark.
    for (const char c : std::string_view("{\"Id\": 1}\n")) utf16 += {c, '\0'};
    struct Case {
        const char* table;
        std::string lines;
        const char* language;
        const char* place;
        const char* reason;
        const char* quit;
    };
    for (const auto& [table, lines, language, place, reason, quit] : {
             Case{"Story", utf16, "Japanese", "Story.json, line 1: ", "the file is in UTF-16", "終了"},
             Case{"Chapter", "{\"Id\": 1}\n\n{\"type\": 1}", "English", "Chapter.json, line 3: ", "it has no Id",
                  "Quit"},
             Case{"Drama", "{\"Id\": 1}\n{\"Id\": 2}\n{\"Id\": 0}", "ChineseSimplified",
                  "Drama.json, line 3: ", "its Id is 0", "退出"},
         }) {
        const std::string asset = AssetUtility::GetDataTableAsset(table);
        WriteTable(table, lines);
        SavePreferences(fmt::format(R"({{"Setting.Language": "{}"}})", language));
        const std::string cause = CauseOnScreen();
        EXPECT_THAT(cause, testing::StartsWith(std::string("Assets/GameMain/Res/DataTables/") + place)) << table;
        EXPECT_THAT(cause, HasSubstr(reason)) << table;
        EXPECT_EQ(game->Text("FailureScreen:**/ButtonQuit"), quit);
        EXPECT_EQ(
            log.Take(std::string("Load data table faild. The error message:Assets/GameMain/Res/DataTables/") + place),
            1);
        KeepScreenshot(game->Screenshot(), fmt::format("failure-screen-{}", language));
        // Puts the shipped table back, otherwise the next case would meet this fault as well as
        // its own.
        WriteTable(table, ReadFile(Path(REELPATH_GAME_DIR) / asset));
    }
}

TEST_F(LaunchTest, AConfigWithoutItsKeyStopsTheLaunchAndAMalformedOneDoesNot) {
    // A usable line has four columns, with the name in the second and the value in the fourth.
    // This one has three, so it is logged and the launch goes on.
    gameFolder.Write(AssetUtility::GetConfigAsset("BuildConfig"), "three\tcolumns\tonly");
    Start();
    EXPECT_EQ(log.Take("Build config parse failure."), 1);

    // This line parses, but the launch also needs InternalVersion, and a missing key stops it.
    gameFolder.Write(AssetUtility::GetConfigAsset("BuildConfig"), "\tGameVersion\t\t2");
    EXPECT_THAT(CauseOnScreen(), HasSubstr("BuildConfig.txt: Config name 'InternalVersion' is not exist."));
    EXPECT_EQ(game->Text("FailureScreen:**/ButtonQuit"), "Quit");
    log.Take("is not exist");
}

TEST_F(LaunchTest, TheBuildConfigNeedsOnlyTheTwoVersions) {
    gameFolder.Write(AssetUtility::GetConfigAsset("BuildConfig"), "\tGameVersion\t\t2.1\n\tInternalVersion\t\t7\n");
    Start();
    EXPECT_EQ(GameManager::Base().GameVersion, "2.1");
    EXPECT_EQ(GameManager::Base().InternalVersion, 7);
    EXPECT_THAT(game->Forms(), ElementsAre("LaunchForm"));
}

TEST_F(LaunchTest, TenRestartsEachBeginAgainAndLeaveNothingBehind) {
    Start();
    size_t components = 0;
    for (int i = 0; i < 10; ++i) {
        // Music and a toast are left running so that the restart has something to clear away.
        SoundExtension::PlayMusic(Music::Menu);
        ToastManager::Instance().ShowToast("goodbye");
        game->Open("TokenInvalidForm");
        game->Click("TokenInvalidForm:**/ButtonConfirm");
        EXPECT_THAT(game->Forms(), IsEmpty());
        game->WaitForm("LaunchForm");
        game->Advance(1.1s);
        const size_t now = Scene::Get().Root().GetAllInTree<Component>().size();
        // exchange returns the count of the previous round and stores the new one. The first round
        // has nothing to compare with and gets the initial 0. From then on a single component left
        // behind makes the numbers differ.
        EXPECT_EQ(std::exchange(components, now), i == 0 ? 0 : now);
    }
    // The first start and ten restarts.
    EXPECT_EQ(log.Take("Enter ProcedureLaunch"), 11);
}

TEST_F(LaunchTest, ARestartInTheMiddleOfLoadingIsHarmless) {
    Boot();
    // Restarts after 1, 2, 3 and 4 more frames, to catch the loading at different stages. Each is
    // asked for twice but must happen once: the first launch and four restarts make the 5 counted
    // below.
    for (int frames = 1; frames < 5; ++frames) {
        game->Step(frames);
        GameManager::ShutDown(ShutdownType::Restart);
        GameManager::ShutDown(ShutdownType::Restart);
    }
    game->Step();
    game->WaitForm("LaunchForm");
    EXPECT_EQ(log.Take("Enter ProcedureLaunch"), 5);
}

TEST_F(LaunchTest, SigningInSeedsTheUsersSettingsOnce) {
    // Keys ending in 7 belong to the user that SignIn uses. The saved 0 must survive signing in,
    // while the missing FullScreen key is filled in.
    SavePreferences(R"({"Setting.ManSound.7": 0})");
    Start();
    SignIn();
    EXPECT_THAT(game->Forms(), IsEmpty());
    EXPECT_EQ(log.Take("Enter ProcedureMain"), 1);
    EXPECT_FALSE(SoundExtension::IsManSoundOpen());
    EXPECT_TRUE(GameManager::Setting().GetBool("Setting.FullScreen.7"));

    // With the preferences cleared, the same user gets the default, which is on.
    SavePreferences("{}");
    Start();
    SignIn();
    EXPECT_TRUE(SoundExtension::IsManSoundOpen());
}

}  // namespace
}  // namespace reelpath
