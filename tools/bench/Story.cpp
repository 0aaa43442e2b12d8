// The real game: how soon the intro shows, and playback in the play screen.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "bench/Bench.h"
#include "bench/ServedGame.h"
#include "engine/system/Application.h"
#include "media/VideoUtility.h"
#include "playtest/Widgets.h"

namespace reelpath::bench {
namespace {

// Printed by ShowIntro and by mpv alike, and looked for at the start of a line by MsUntilShown.
constexpr std::string_view kShownMark = "the-picture-is-shown";

void RunUntil(Engine& engine, std::string_view what, const std::function<bool()>& isTrue) {
    for (const double start = WallSeconds(); !isTrue(); engine.RunFrame()) {
        if (WallSeconds() - start > 30) throw Error("gave up waiting for {}", what);
    }
}

// From starting the command until it prints the mark, so that its shutdown does not count. None when it never does.
std::optional<double> MsUntilShown(const std::string& command) {
    const double start = WallSeconds();
    FILE* output = popen(command.c_str(), "r");
    if (!output) return std::nullopt;
    std::optional<double> time;
    for (char line[512]; std::fgets(line, sizeof line, output);) {
        // Only the first mark sets the time, but reading goes on to the end of the output, so that
        // the command can finish without writing into a closed pipe.
        if (!time && std::string_view(line).starts_with(kShownMark)) time = (WallSeconds() - start) * 1000;
    }
    pclose(output);
    return time;
}

void StartUp() {
    constexpr std::string_view kWhat = "start to the intro's first picture";
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return Skip(kWhat, "no display; try xvfb-run -s '-screen 0 1920x1080x24'");
    }
    // Through the environment, the paths need no quoting.
    setenv("BENCH_PROGRAM", std::filesystem::read_symlink("/proc/self/exe").c_str(), true);
    setenv("BENCH_INTRO", (Application::DefaultGameFolder() / "Media" / DecryptVideo::GetVideoPath("CG")).c_str(),
           true);
    // mpv prints the mark as its playing message and stops after half a second of the clip. Its
    // error output joins the pipe, so the mark is found on either stream.
    const std::string mpv =
        fmt::format(R"(mpv --no-config --vo=gpu --gpu-sw=yes --ao=null --quiet --no-input-terminal --length=0.5 )"
                    R"(--term-playing-msg={} "$BENCH_INTRO" 2>&1)",
                    kShownMark);

    std::vector<double> theirs, ours;
    // The two programs take turns, so that a change in the machine's load or caches touches both.
    // With seven runs the median is a measured value.
    for (int run = 0; run < 7; ++run) {
        const std::optional<double> time = MsUntilShown(mpv);
        // A missing mpv only skips this row, while a failure of the game's own intro below stops
        // the group.
        if (!time) return Skip(kWhat, "mpv is absent or fails");
        theirs.push_back(*time);
        const std::optional<double> own = MsUntilShown(R"("$BENCH_PROGRAM" --intro)");
        if (!own) throw Error("the intro does not show");
        ours.push_back(*own);
    }
    Note(kWhat, Median(ours), "ms");
    // The difference of the two medians, negative when the game is faster: 650 ms against mpv's
    // 400 ms gives 250, within the 300 allowed.
    Report("start to the intro's first picture, over mpv's time", Median(ours) - Median(theirs), 300, "ms");
}

}  // namespace

// Runs in a process of its own, which StartUp starts with --intro, so the time includes the
// program's whole start.
void ShowIntro() {
    const TemporaryFolder data;
    Options options{OffscreenOptions(data, Clock::Mode::Real)};
    options.engine.window.offscreen = false;
    options.engine.window.size = {};
    Game game(options);
    RunUntil(game.GetEngine(), "the intro", ServedGame::IntroHasPicture);
    fmt::print("{}\n", kShownMark);
    // Standard output to a pipe is held in a buffer; without the flush the mark would come only at
    // exit, and the shutdown would count.
    std::fflush(stdout);
}

void Story() {
    // A skip returns normally and PlayScreen still runs; an exception ends the whole group.
    StartUp();
    PlayScreen();
}

}  // namespace reelpath::bench
