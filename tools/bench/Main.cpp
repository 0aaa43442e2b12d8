// Measures the game against its speed targets. Arguments name the groups to run; the default is all.

#include <cstdlib>

#include "bench/Bench.h"
#include "engine/system/Log.h"
#include "engine/ui/LayoutValue.h"

int main(int argc, char** argv) {
    using namespace reelpath;
    const Choices<void (*)()> groups = {{"frames", bench::Frames}, {"video", bench::Video},
                                        {"tables", bench::Tables}, {"player", bench::Player},
                                        {"story", bench::Story},   {"storymap", bench::StoryMap}};

    Log::Redirect([](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info) fmt::print(stderr, "{}\n", message);
    });
    setenv("ALSOFT_DRIVERS", "null", true);  // mixes in real time, and plays to nobody
    try {
        if (argc == 3 && std::string_view(argv[1]) == "--play") {
            bench::PlayInWindow(argv[2]);
            return EXIT_SUCCESS;
        }
        if (argc == 2 && std::string_view(argv[1]) == "--intro") {
            bench::ShowIntro();
            return EXIT_SUCCESS;
        }
        for (int i = 1; i < argc; ++i) ParseChoice<void (*)()>(argv[i], groups)();
        for (const auto& [name, run] : groups) {
            if (argc == 1) run();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "reelpath-bench: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
