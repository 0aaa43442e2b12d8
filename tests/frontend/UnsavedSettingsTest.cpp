// The settings screen on a data folder that takes no writing, by real pointer: the player is told once and plays on.
#include <functional>
#include <memory>

#include "core/Const.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "engine/ui/Slider.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/ReadOnlyFolder.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kTitle[] = "SettingForm:Root/Title";
constexpr char kMusicHandle[] = "SettingForm:Root/Slider_music/Rail/Handle";
// The English wording, compared only in the pass that runs in English. The other pass relies on
// the lookup alone.
constexpr char kNotSaved[] =
    "Your settings can't be saved on this device.\nChanges will last until you close the game.";

// The game is not started by the fixture, because the test saves a language before each start and
// starts the game once for each fault.
class UnsavedSettingsTest : public UnstartedGameTest {
protected:
    UnsavedSettingsTest() {
        for (const char* form : {"MenuForm", "SettingForm"}) UseRealForm(form);
        options.engine.window.size = {1280, 720};
    }

    void OpenSettings() {
        game->Click(kMenuSetup);
        game->WaitShown(kTitle);
    }
    static float Music() { return Widgets::Find("SettingForm:Root/Slider_music").Require<Slider>().Value(); }

    // Lists the ".new" files directly in the data folder, the drafts of a save that was not
    // completed. A failed save must leave none behind.
    std::vector<std::string> Drafts() const {
        std::vector<std::string> drafts;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Get())) {
            if (entry.path().extension() == ".new") drafts.push_back(entry.path().filename());
        }
        return drafts;
    }
};

// Each fault gets its own start of the game and its own language, so the notice is expected once
// per run of the game and not once for the whole test.
TEST_F(UnsavedSettingsTest, ThePlayerIsToldOnceAndPlaysOnWithTheChangedSettings) {
    struct Fault {
        std::string name;
        // A shared_ptr<void> hides which type makes the fault but still runs the right destructor.
        // Both faults can therefore share one table, and each ends when its pointer leaves the
        // scope.
        std::function<std::shared_ptr<void>()> make;
        Language language;
    };
    const std::vector<Fault> faults = {
        {"read-only", [&] { return std::make_shared<ReadOnlyFolder>(dataFolder.Get(), "preferences.json"); },
         Language::English},
        {"full", [] { return std::make_shared<FullDisk>(); }, Language::Japanese},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        SaveLanguage(fault.language);
        Start();
        SignIn();
        game->WaitShown(kMenuSetup);
        OpenSettings();
        // Takes away the messages shown so far, so that the list checked below holds only those
        // caused by the failed saves.
        game->Toasts();
        {
            // The fault lasts until the end of this block. Three drags under it give several
            // chances to complain, yet exactly one message and one log line are expected
            // afterwards.
            const auto broken = fault.make();
            for (const float step : {-60.0f, -60.0f, 40.0f}) {
                game->Drag(kMusicHandle, Vec2(step, 0));
                game->Step(2);
            }
            EXPECT_THAT(Drafts(), IsEmpty());
        }
        EXPECT_THAT(game->Toasts(), ElementsAre(LocalizationExtension::LoadLanguage(Word::SettingsNotSaved)));
        if (fault.language == Language::English) {
            EXPECT_EQ(LocalizationExtension::LoadLanguage(Word::SettingsNotSaved), kNotSaved);
        }
        EXPECT_EQ(log.Take("cannot be saved in " + dataFolder.Get().string()), 1);
        game->Advance(0.4s);
        KeepScreenshot(game->Screenshot(), "settings-not-saved-" + fault.name);

        // The game goes on with what the player chose, and tells no more of it.
        const float music = Music();
        // The drags add up to 80 to the left, so the volume must have dropped. The limit proves
        // that the handle moved, and the next check that the sound follows it although nothing
        // could be saved.
        EXPECT_LT(music, 0.9f);
        EXPECT_FLOAT_EQ(SoundExtension::GetVolume(SoundGroupName::Music), music);
        game->Key("Escape");
        game->Step(2);
        EXPECT_THAT(game->Forms(), Not(Contains("SettingForm")));
        OpenSettings();
        // The form was closed and opened again, so its slider must take the value from the running
        // game, which still holds the choice.
        EXPECT_FLOAT_EQ(Music(), music);
        {
            // The fault is made a second time within the same run of the game. The full second
            // gives a late message time to appear before the test claims that there is none.
            const auto broken = fault.make();
            game->Drag(kMusicHandle, Vec2(-30, 0));
            game->Advance(1s);
        }
        EXPECT_THAT(game->Toasts(), IsEmpty());
        EXPECT_EQ(log.Take("cannot be saved"), 0);
        EXPECT_THAT(Drafts(), IsEmpty());
    }
}

}  // namespace
}  // namespace reelpath
