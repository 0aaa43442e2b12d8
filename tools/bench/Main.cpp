// Measures the game against its speed targets and ends with one table of them all. Arguments name the groups to run;
// the default is all. A group that fails leaves its rows out and the others still run.

#include <cstdlib>

#include "bench/Bench.h"
#include "engine/system/Allocator.h"
#include "engine/system/Log.h"
#include "engine/ui/LayoutValue.h"

int main(int argc, char** argv) {
    using namespace reelpath;
    ShareOneHeap();
    using Group = void (*)();
    const Choices<Group> groups = {{"frames", bench::Frames},  {"video", bench::Video}, {"tables", bench::Tables},
                                   {"player", bench::Player},  {"story", bench::Story}, {"storymap", bench::StoryMap},
                                   {"replays", bench::Replays}};

    Log::Redirect([](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info) fmt::print(stderr, "{}\n", message);
    });
    setenv("ALSOFT_DRIVERS", "null", true);  // mixes in real time, and plays to nobody
    std::vector<std::pair<std::string_view, Group>> chosen;
    try {
        if (argc == 3 && std::string_view(argv[1]) == "--play") {
            bench::PlayInWindow(argv[2]);
            return EXIT_SUCCESS;
        }
        if (argc == 2 && std::string_view(argv[1]) == "--intro") {
            bench::ShowIntro();
            return EXIT_SUCCESS;
        }
        for (int i = 1; i < argc; ++i) chosen.emplace_back(argv[i], ParseChoice<Group>(argv[i], groups));
        if (argc == 1) chosen.assign(groups.begin(), groups.end());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "reelpath-bench: {}\n", failure.what());
        return EXIT_FAILURE;
    }

    int failures = 0;
    for (const auto& [name, run] : chosen) {
        bench::BeginGroup(name);
        try {
            run();
        } catch (const std::exception& failure) {
            ++failures;
            bench::Skip(fmt::format("the group {} stopped", name), failure.what());
        }
    }
    bench::PrintTable();
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
