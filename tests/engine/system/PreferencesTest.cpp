#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/Preferences.h"
#include "playtest/TemporaryFolder.h"
#include "support/Checks.h"
#include "support/LogWatch.h"

namespace reelpath {
namespace {

class PreferencesTest : public testing::Test {
protected:
    LogWatch log;
    TemporaryFolder folder;
    Path file = folder / "preferences.json";
};

TEST_F(PreferencesTest, ValuesComeBackWithTheirTypes) {
    {
        Preferences preferences(file);
        preferences.SetInt("int", -3);
        preferences.SetFloat("whole float", 1);
        preferences.SetFloat("float", 0.3f);
        preferences.SetString("text", "\"한\"\n");
        preferences.SetInt("removed", 1);
        preferences.Remove("removed");
        preferences.Save();
    }
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("int"), -3);
    EXPECT_EQ(preferences.GetFloat("whole float"), 1);
    EXPECT_EQ(preferences.GetFloat("float"), 0.3f);
    EXPECT_EQ(preferences.GetString("text"), "\"한\"\n");
    EXPECT_EQ(preferences.GetInt("text", 7), 7);
    EXPECT_FALSE(preferences.Has("removed"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    for (const char* content : {"", R"({"a": 1, "b")", "[1]", R"({"a": 1, "b": []})"}) {
        ReplaceFile(file, content);
        EXPECT_FALSE(Preferences(file).Has("a"));
        EXPECT_EQ(ReadFile(folder / "preferences.json.damaged"), content);
        EXPECT_EQ(log.Take("set aside"), 1);
    }
}

TEST_F(PreferencesTest, AKillInMidSaveLeavesAWholeFile) {
    for (int round = 0; round < 10; ++round) {
        const pid_t saver = fork();
        if (saver == 0) {
            Preferences preferences(file);
            preferences.SetString("bulk", std::string(100'000, 'x'));
            for (int i = 1;; ++i) {
                preferences.SetInt("count", i);
                preferences.Save();
            }
        }
        while (!IsFile(file)) std::this_thread::yield();
        std::this_thread::sleep_for(round * 3ms);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_GT(Preferences(file).GetInt("count"), 0);
    }
}

TEST(FilesTest, ANameCannotLeaveItsFolder) {
    using namespace std::string_view_literals;
    for (const std::string_view name : {""sv, "/etc/passwd"sv, "../x"sv, "a/../../x"sv, "a/.."sv, "a\0b"sv}) {
        EXPECT_FALSE(PathInside("/game", name)) << name;
    }
    EXPECT_EQ(PathInside("/game", "a/b..c"), Path("/game/a/b..c"));
}

}  // namespace
}  // namespace reelpath
