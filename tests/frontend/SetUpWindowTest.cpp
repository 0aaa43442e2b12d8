// The desktop settings screen changes a real window on an X server of the test's own, as that server reports it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ranges>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Const.h"
#include "engine/system/Preferences.h"
#include "engine/system/Window.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr PixelSize kDisplay{2048, 1152};
constexpr char kTitle[] = "Reelpath under test";

// The path of a program on PATH, or empty.
std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    for (const auto& folder : std::views::split(std::string_view(path ? path : "/usr/bin"), ':')) {
        const Path candidate = Path(std::string(folder.begin(), folder.end())) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// An X server with one screen and no window manager, on a display number that it finds free itself. It ends with
// this object, and with the thread that started it if the test dies first.
class VirtualDisplay {
public:
    explicit VirtualDisplay(PixelSize size) {
        const std::string program = FindProgram("Xvfb");
        if (program.empty()) throw Error("Xvfb is not installed: it is the package xvfb");
        int ready[2];
        if (pipe(ready) != 0) throw Error("no pipe for Xvfb");
        const std::string screen = fmt::format("{}x{}x24", size.x, size.y);
        const char* argv[] = {program.c_str(), "-displayfd", "3",   "-screen", "0",
                              screen.c_str(),  "-nolisten",  "tcp", nullptr};
        pid_ = fork();
        if (pid_ == 0) {
            // Only calls that are safe between fork and exec in a process with threads. The server keeps none of
            // this process's files open but the one it answers on.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ready[1], 3);
            if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
                dup2(quiet, STDOUT_FILENO);
                dup2(quiet, STDERR_FILENO);
            }
            close_range(4, ~0U, 0);
            execv(argv[0], const_cast<char* const*>(argv));
            _exit(127);
        }
        close(ready[1]);
        if (pid_ < 0) {
            close(ready[0]);
            throw Error("cannot start Xvfb");
        }
        std::string number;
        pollfd waiting{.fd = ready[0], .events = POLLIN, .revents = 0};
        for (char c; poll(&waiting, 1, 10'000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n';) number += c;
        close(ready[0]);
        if (number.empty()) {
            Stop();
            throw Error("Xvfb named no display within 10 s");
        }
        name_ = ":" + number;
    }
    ~VirtualDisplay() { Stop(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return name_; }

    // The size of the window of that title, as the X server has it; none while there is no such window.
    std::optional<PixelSize> WindowSize(std::string_view title) const {
        const std::string command = fmt::format("xwininfo -display {} -name '{}' 2>/dev/null", name_, title);
        std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
        if (!output) return std::nullopt;
        std::string text;
        for (char buffer[256]; fgets(buffer, sizeof buffer, output.get());) text += buffer;
        std::smatch width, height;
        if (!std::regex_search(text, width, std::regex(R"(Width: (\d+))")) ||
            !std::regex_search(text, height, std::regex(R"(Height: (\d+))")))
            return std::nullopt;
        return PixelSize(std::stoi(width[1]), std::stoi(height[1]));
    }

private:
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    std::string name_;
};

// Sets an environment variable for the life of this object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class SetUpWindowTest : public UnstartedGameTest {
protected:
    SetUpWindowTest() {
        UseRealForm("SetUpForm");
        options.engine.window.offscreen = false;
        options.engine.window.title = kTitle;
        options.engine.window.size = {1280, 720};
    }
    // The game lets go of its window before the X server goes.
    ~SetUpWindowTest() override {
        game.reset();
        program.reset();
    }

    // Lets the game take the X server's answers to a change until the server has the window at that size.
    std::optional<PixelSize> AwaitWindow(PixelSize size) {
        const auto start = std::chrono::steady_clock::now();
        std::optional<PixelSize> seen;
        while (std::chrono::steady_clock::now() - start < 10s) {
            game->Step();
            seen = display.WindowSize(kTitle);
            if (seen == size && Window::Get().Size() == size) break;
            std::this_thread::sleep_for(20ms);
        }
        game->Step(2);
        return seen;
    }

    VirtualDisplay display{kDisplay};
    ScopedVariable onDisplay{"DISPLAY", display.Name()};
    ScopedVariable driver{"SDL_VIDEODRIVER", "x11"};
};

TEST_F(SetUpWindowTest, TheChosenSizesApplyToTheRealWindow) {
    Start();
    SignIn();
    game->WaitForm("MenuForm");
    ASSERT_FALSE(Window::Get().IsOffscreen());
    EXPECT_EQ(AwaitWindow({1280, 720}), PixelSize(1280, 720));
    EXPECT_EQ(Window::Get().DisplaySize(), kDisplay);
    Preferences& stored = Preferences::Get();
    const std::string fullScreen = Const::PerUser(Const::SettingKey::FullScreen);
    const std::string windowScreen = Const::PerUser(Const::SettingKey::WindowScreen);

    game->Open("SetUpForm");
    game->WaitShown("SetUpForm:Bg/Title");
    game->Click("SetUpForm:Display/ToggleGroup_Display/Toggle_Window");
    EXPECT_EQ(stored.GetInt(fullScreen, -1), 0);
    game->Click("SetUpForm:Display/Resolution/BtnRight");
    game->Click("SetUpForm:Display/Resolution/BtnApply");
    EXPECT_EQ(AwaitWindow({1600, 900}), PixelSize(1600, 900));
    EXPECT_EQ(Window::Get().Size(), PixelSize(1600, 900));
    EXPECT_EQ(stored.GetString(windowScreen), "1600X900");

    game->Click("SetUpForm:Display/ToggleGroup_Display/Toggle_Full");
    EXPECT_EQ(AwaitWindow(kDisplay), kDisplay);
    EXPECT_EQ(Window::Get().Size(), kDisplay);
    EXPECT_TRUE(Window::Get().IsFullScreen());
    EXPECT_EQ(stored.GetInt(fullScreen), 1);
    EXPECT_FALSE(stored.Has(windowScreen));

    // Back out of full screen, to the first size of the list.
    game->Click("SetUpForm:Display/ToggleGroup_Display/Toggle_Window");
    game->Click("SetUpForm:Display/Resolution/BtnLeft");
    game->Click("SetUpForm:Display/Resolution/BtnApply");
    EXPECT_EQ(AwaitWindow({1920, 1080}), PixelSize(1920, 1080));
    EXPECT_EQ(Window::Get().Size(), PixelSize(1920, 1080));
    EXPECT_FALSE(Window::Get().IsFullScreen());
    EXPECT_EQ(stored.GetString(windowScreen), "1920X1080");
    EXPECT_EQ(stored.GetInt(fullScreen, -1), 0);
}

}  // namespace
}  // namespace reelpath
