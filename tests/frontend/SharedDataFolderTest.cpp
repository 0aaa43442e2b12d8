// Two games on one data folder, each a process of its own, moving a slider of the settings screen at the same time:
// neither reads the settings as broken, and the file ends with what each of them chose.
#include <thread>

#include <nlohmann/json.hpp>

#include "playtest/TemporaryFolder.h"
#include "support/Checks.h"
#include "support/PlaytestProcess.h"

namespace reelpath {
namespace {

using testing::IsEmpty;

constexpr int kDrags = 30;

// Drags the handle up and down and leaves it at the rail's left end, which is the volume 0.
void MoveToNothing(PlaytestProcess& game, const std::string& slider) {
    game.Do("open SettingForm");
    game.Do("wait-shown SettingForm:Root/Title");
    const std::string handle = fmt::format("SettingForm:Root/Slider_{}/Rail/Handle", slider);
    for (int i = 0; i < kDrags; ++i) game.Do(fmt::format("drag {} {} 0", handle, i % 2 ? 120 : -90));
    game.Do(fmt::format("drag {} -600 0", handle));
}

TEST(SharedDataFolder, TwoGamesMovingSlidersAtOnceKeepBothChoices) {
    const TemporaryFolder data;
    const std::vector<std::string> options = {"--game", REELPATH_GAME_DIR, "--data",   data.Get().string(),
                                              "--size", "1280x720",        "--server", "https://127.0.0.1:9"};
    PlaytestProcess music(options);
    PlaytestProcess sounds(options);
    // Past the launch, whose login screen would open over the settings.
    for (PlaytestProcess* game : {&music, &sounds}) game->Do("wait-form LoginForm");

    std::string otherFailure;
    std::thread other([&] { otherFailure = FailureOf([&] { MoveToNothing(sounds, "sound"); }); });
    const std::string failure = FailureOf([&] { MoveToNothing(music, "music"); });
    other.join();
    ASSERT_EQ(failure, "nothing was thrown");
    ASSERT_EQ(otherFailure, "nothing was thrown");
    for (PlaytestProcess* game : {&music, &sounds}) {
        game->Do("quit");
        for (const char* fault : {"damaged", "cannot be saved", "cannot write"}) {
            EXPECT_EQ(game->Log().find(fault), std::string::npos) << fault;
        }
    }

    const auto saved = nlohmann::json::parse(ReadFile(data / "preferences.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << ReadFile(data / "preferences.json");
    EXPECT_EQ(saved.value("Setting.MusicVolume", -1.0), 0.0);
    EXPECT_EQ(saved.value("Setting.UISoundVolume", -1.0), 0.0);
    EXPECT_FALSE(IsFile(data / "preferences.json.damaged"));
    std::vector<std::string> drafts;
    for (const auto& entry : std::filesystem::directory_iterator(data.Get())) {
        if (entry.path().extension() == ".new") drafts.push_back(entry.path().filename());
    }
    EXPECT_THAT(drafts, IsEmpty());
}

}  // namespace
}  // namespace reelpath
