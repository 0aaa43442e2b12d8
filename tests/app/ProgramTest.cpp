// The programs themselves, as a shell starts them.

#include <cstdlib>

#include <sys/wait.h>

#include "support/Checks.h"
#include "support/GameFolder.h"

namespace reelpath {
namespace {

class ProgramTest : public testing::Test {
protected:
    // The exit code, or -1 if the command did not exit normally, and all that it wrote to each
    // stream.
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    // Runs a program to its end through the shell, with its streams tied to files in the data
    // folder. The display variables are removed and the runtime folder is redirected, so that the
    // result does not depend on the desktop the tests run on. `arguments` goes in unquoted for the
    // shell to split, so a caller quotes paths itself, as `game` does.
    Outcome Run(const std::string& program, const std::string& arguments, const std::string& input = "") {
        ReplaceFile(data / "input", input);
        const int status = std::system(
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{2}' '{0}/{1}' "
                        "--data '{2}' {3} <'{2}/input' >'{2}/output' 2>'{2}/errors'",
                        REELPATH_BIN_DIR, program, data.Get().string(), arguments)
                .c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(data / "output"), ReadFile(data / "errors")};
    }

    GameFolder folder;
    TemporaryFolder data;
    // Built from `folder`, so it must stay declared after it. The space at the end lets further
    // options be appended.
    std::string game = fmt::format("--game '{}' ", folder.Get().string());
};

// The broken scene matters to the last case alone: reelpath stops at the missing display before it
// complains of the scene, while reelpath-playtest needs no display and gets as far as reading it.
TEST_F(ProgramTest, WhatCannotStartSaysWhyInOneLine) {
    folder.Write("Resources/Scenes/Main.xml", R"(<Object name="Main" wobble="1"/>)");
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"reelpath", "--frobnicate", "--frobnicate"},
        {"reelpath", "--size 12x", "--size: \"12x\" is not a size"},
        {"reelpath", "--game /nowhere", "the game folder /nowhere does not exist"},
        {"reelpath", "--server http://localhost", "--server: \"http://localhost\" is not an address"},
        {"reelpath", game, "no display"},
        {"reelpath-playtest", game, "Main.xml: Main: unknown attribute \"wobble\""},
    };
    for (const auto& [program, arguments, complaint] : cases) {
        const auto [status, output, errors] = Run(program, arguments);
        EXPECT_EQ(status, 1);
        EXPECT_THAT(errors, HasSubstr(complaint));
        // Exactly one line break means one line of complaint, with no usage text or second message
        // after it.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

TEST_F(ProgramTest, ThePlayTestAnswersLineByLineUntilItQuits) {
    const Path picture = data / "picture.png";
    const auto [status, output, errors] =
        Run("reelpath-playtest", game + "--size 640x360",
            fmt::format("advance 0.1\n\ndance\nscreenshot {}\nquit\nforms\n", picture.string()));
    EXPECT_EQ(status, 0) << errors;
    // Six lines go in and four answers come out: the empty line gets none, the unknown command
    // gets an error without ending the run, and `forms` is not reached after `quit`.
    EXPECT_EQ(output, "ok\nerror unknown command \"dance\"\nok\nok\n");
    EXPECT_EQ(Bitmap::ReadPngSize(picture), PixelSize(640, 360));
}

TEST_F(ProgramTest, ABrokenTableStopsTheLaunchOnAScreenThatNamesItsFileLineAndReason) {
    using namespace std::string_literals;
    folder.Write("Assets/GameMain/Res/DataTables/Story.json", "{\"Id\": 101}\n{\"Id\": 102,\0 \"chapter\": 1}\n"s);
    const Path picture = data / "failure.png";
    const auto [status, output, errors] = Run(
        "reelpath-playtest", game + "--size 1280x720",
        fmt::format("wait-form FailureScreen\ntext FailureScreen:**/Cause\nscreenshot {}\nquit\n", picture.string()));
    // The launch fails, yet the program stays up to answer commands on the failure screen, so
    // `quit` ends it with 0.
    EXPECT_EQ(status, 0) << errors;
    EXPECT_THAT(output, testing::StartsWith("ok\nok \"Assets/GameMain/Res/DataTables/Story.json, line 2: "));
    EXPECT_THAT(output, HasSubstr("it holds a NUL byte (byte 12)"));
    EXPECT_THAT(errors, HasSubstr("Load data table faild. The error message:Assets/GameMain/Res/DataTables/Story.json, "
                                  "line 2: Can not parse data table 'DRStory'"));
    EXPECT_EQ(Bitmap::ReadPngSize(picture), PixelSize(1280, 720));
    std::filesystem::create_directories(REELPATH_SCREENSHOT_DIR);
    // Without overwrite_existing the copy would throw on the second run, when the picture is
    // already there.
    std::filesystem::copy_file(picture, Path(REELPATH_SCREENSHOT_DIR) / "failure-screen-from-the-program.png",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace reelpath
