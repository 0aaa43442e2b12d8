#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/system/Application.h"

namespace reelpath::bench {
namespace {

void PrintRow(std::string_view what, const std::string& rest) {
    fmt::print("{:<66} {}\n", what, rest);
    std::fflush(stdout);
}

}  // namespace

void Report(std::string_view what, double figure, double atMost, std::string_view unit) {
    PrintRow(what,
             fmt::format("{:>9.2f} {:<6} at most {:<6} {}", figure, unit, atMost, figure <= atMost ? "met" : "MISSED"));
}

void Note(std::string_view what, double figure, std::string_view unit) {
    PrintRow(what, fmt::format("{:>9.2f} {}", figure, unit));
}

void Skip(std::string_view what, std::string_view why) {
    PrintRow(what, fmt::format("skipped: {}", why));
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double MedianMs(int runs, const std::function<void()>& action, const std::function<void()>& prepare) {
    std::vector<double> times(runs);
    for (double& time : times) {
        prepare();
        const double start = WallSeconds();
        action();
        time = (WallSeconds() - start) * 1000;
    }
    std::ranges::sort(times);
    return times[runs / 2];
}

EngineOptions OffscreenOptions(const TemporaryFolder& data, Clock::Mode clock) {
    return {.gameFolder = Application::DefaultGameFolder(),
            .dataFolder = data.Get(),
            .window = {.title = "Reelpath benchmark", .size = PixelSize(1920, 1080), .offscreen = true},
            .clock = clock};
}

}  // namespace reelpath::bench
