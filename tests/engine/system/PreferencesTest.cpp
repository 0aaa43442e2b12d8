#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/Preferences.h"
#include "playtest/TemporaryFolder.h"
#include "support/Checks.h"
#include "support/FullDisk.h"
#include "support/LogWatch.h"
#include "support/ReadOnlyFolder.h"

namespace reelpath {
namespace {

class PreferencesTest : public testing::Test {
protected:
    // The drafts that a save has left in the folder.
    std::vector<std::string> Drafts() const {
        std::vector<std::string> drafts;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Get())) {
            if (entry.path().extension() == ".new") drafts.push_back(entry.path().filename());
        }
        return drafts;
    }

    // What the file holds, read while a Preferences lives: there is one of them at a time.
    nlohmann::json Stored() const { return nlohmann::json::parse(ReadFile(file)); }

    // Runs `action` in a program of its own, as another game on the folder.
    static void InAnotherProgram(const std::function<void()>& action) {
        const pid_t other = fork();
        if (other == 0) {
            action();
            _exit(0);
        }
        waitpid(other, nullptr, 0);
    }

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

// Two programs on one data folder, each saving its own settings and one that both change, as fast as they can.
TEST_F(PreferencesTest, TwoProgramsSavingAtOnceKeepEachOthersSettings) {
    constexpr int kSaves = 150;
    {
        Preferences first(file);
        first.SetString("kept", "from before");
        first.Save();
    }
    std::vector<pid_t> savers;
    for (const char* name : {"first", "second"}) {
        const pid_t saver = fork();
        if (saver == 0) {
            Preferences preferences(file);
            for (int i = 1; i <= kSaves; ++i) {
                preferences.SetInt(name, i);
                preferences.SetString("both", name);
                preferences.Save();
                // What the other program finds when it starts in the middle of this.
                if (nlohmann::json::parse(ReadFile(file), nullptr, false).is_discarded()) _exit(2);
            }
            _exit(0);
        }
        savers.push_back(saver);
    }
    for (const pid_t saver : savers) {
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a saver read a broken file: " << status;
    }
    EXPECT_FALSE(IsFile(folder / "preferences.json.damaged"));
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("first"), kSaves);
    EXPECT_EQ(preferences.GetInt("second"), kSaves);
    EXPECT_THAT(preferences.GetString("both"), testing::AnyOf("first", "second"));
    EXPECT_EQ(preferences.GetString("kept"), "from before");
    EXPECT_THAT(Drafts(), testing::IsEmpty());
}

// Removing every setting, as clearing the save does, also removes what another program saved.
TEST_F(PreferencesTest, RemovingAllAlsoRemovesAnotherProgramsSettings) {
    std::optional<Preferences> mine(file);
    InAnotherProgram([&] {
        mine.reset();  // this copy of the program is the other game, which has only its own
        Preferences other(file);
        other.SetInt("other", 1);
        other.Save();
    });
    mine->SetInt("mine", 1);
    mine->Save();
    EXPECT_EQ(Stored().value("other", 0), 1);
    mine->RemoveAll();
    mine->Save();
    EXPECT_EQ(Stored(), nlohmann::json::object());
}

// Every slider move saves: on a folder that takes no writing the log tells of it once, no draft stays behind, and the
// values are kept for the run and saved once the folder takes writing again.
TEST_F(PreferencesTest, AFolderThatTakesNoWritingIsToldOnceAndLeavesNoDraft) {
    struct Fault {
        std::string name;
        std::function<std::shared_ptr<void>()> make;
    };
    const std::vector<Fault> faults = {
        {"read-only", [&] { return std::make_shared<ReadOnlyFolder>(folder.Get(), file.filename()); }},
        {"full", [] { return std::make_shared<FullDisk>(); }},
        // A program that took the lock and is stuck makes each save fail after a while, not hang.
        {"locked",
         [&] {
             const int lock = open((folder / "preferences.json.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
             flock(lock, LOCK_EX);
             return std::shared_ptr<void>(nullptr, [lock](void*) { close(lock); });
         }},
    };
    for (const Fault& fault : faults) {
        std::filesystem::remove_all(file);
        Preferences preferences(file);
        preferences.SetString("bulk", std::string(100, 'x'));
        preferences.Save();
        {
            const auto broken = fault.make();
            for (int i = 1; i <= 3; ++i) {
                preferences.SetInt("volume", i);
                preferences.Save();
            }
        }
        EXPECT_EQ(log.Take("cannot be saved in " + folder.Get().string()), 1) << fault.name;
        EXPECT_THAT(Drafts(), testing::IsEmpty()) << fault.name;
        EXPECT_EQ(preferences.GetInt("volume"), 3) << fault.name;
        preferences.Save();
        EXPECT_EQ(Stored().value("volume", 0), 3) << fault.name;
        EXPECT_EQ(Stored().value("bulk", ""), std::string(100, 'x')) << fault.name;
    }
}

// A program killed while saving leaves its draft; the next start removes it, and not the draft of a save in progress.
TEST_F(PreferencesTest, TheDraftOfAKilledSaveIsRemovedAtTheNextStart) {
    const Path abandoned = folder / "preferences.json.41-3.new";
    const Path current = folder / "preferences.json.42-0.new";
    const Path unrelated = folder / "videos.json.41-3.new";
    for (const Path& draft : {abandoned, current, unrelated}) ReplaceFile(draft, "{");
    for (const Path& draft : {abandoned, unrelated}) {
        std::filesystem::last_write_time(draft, std::filesystem::file_time_type::clock::now() - 2min);
    }
    Preferences preferences(file);
    EXPECT_FALSE(IsFile(abandoned));
    EXPECT_TRUE(IsFile(current));
    EXPECT_TRUE(IsFile(unrelated));

    // Drafts of a killed program that had this process's id take the names that this one would give its drafts next.
    for (int next = 0; next < 50; ++next) {
        std::ofstream(folder / fmt::format("preferences.json.{}-{}.new", getpid(), next)) << "{";
    }
    preferences.SetInt("saved", 1);
    preferences.Save();
    EXPECT_EQ(Stored().value("saved", 0), 1);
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
