/*
 * Collects the figures of the benchmarks in one table and provides the clocks and memory readings
 * behind them. BeginGroup sets the heading that later rows copy; Report, Note and Skip go through
 * Add, which prints a line and keeps a row; PrintTable shows all rows at the end. The table is
 * static and has no lock, so these calls belong on one thread.
 */
#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "engine/system/Application.h"
#include "playtest/Ffmpeg.h"

namespace reelpath::bench {
namespace {

// Noted is a figure without a target; NotMeasured has no figure, and its row keeps the reason in
// that field.
enum class Outcome { Met, Missed, Noted, NotMeasured };

struct Row {
    std::string group;
    std::string what;
    std::string target;
    std::string figure;
    Outcome outcome;
};

// The rows of all groups run, in order.
struct Results {
    std::string group;
    std::vector<Row> rows;
};

// Over the last minute: the machine may be shared.
double LoadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

Results& Table() {
    static Results results;
    return results;
}

void Add(std::string_view what, std::string target, std::string figure, Outcome outcome) {
    Results& table = Table();
    table.rows.push_back({table.group, std::string(what), std::move(target), std::move(figure), outcome});
    fmt::print("  {:<70} {}\n", what, table.rows.back().figure);
    // Flushed so that the line is out even if a later benchmark crashes or the output is a pipe.
    std::fflush(stdout);
}

std::string Figure(double figure, std::string_view unit) {
    return fmt::format("{:.2f} {}", figure, unit);
}

std::string_view Word(Outcome outcome) {
    switch (outcome) {
        case Outcome::Met: return "met";
        case Outcome::Missed: return "MISSED";
        case Outcome::Noted: return "";
        case Outcome::NotMeasured: return "not measured";
    }
    return "";
}

}  // namespace

void Report(std::string_view what, double figure, double atMost, std::string_view unit) {
    Add(what, fmt::format("at most {} {}", atMost, unit), Figure(figure, unit),
        figure <= atMost ? Outcome::Met : Outcome::Missed);
}

void Note(std::string_view what, double figure, std::string_view unit) {
    Add(what, "", Figure(figure, unit), Outcome::Noted);
}

void Skip(std::string_view what, std::string_view why) {
    Add(what, "", std::string(why), Outcome::NotMeasured);
}

void BeginGroup(std::string_view name) {
    // The load is read once, as the group begins, and becomes part of the heading. Rows added
    // before any group have an empty one, and PrintTable gives them no heading.
    Table().group =
        fmt::format("{} (load average {:.1f} on {} cores)", name, LoadAverage(), sysconf(_SC_NPROCESSORS_ONLN));
    fmt::print("{}\n", Table().group);
    std::fflush(stdout);
}

void PrintTable() {
    fmt::print("\n{:<72} {:<20} {:>14}\n", "measure", "target", "now");
    std::string group;
    for (const Row& row : Table().rows) {
        // The exchange stores this row's group and yields the previous one, so a heading is
        // printed only where the group changes.
        if (std::exchange(group, row.group) != row.group) fmt::print("{}\n", row.group);
        // A reason is too long for the figure's column, and goes after it.
        const bool isMeasured = row.outcome != Outcome::NotMeasured;
        fmt::print("  {:<70} {:<20} {:>14}  {}\n", row.what, row.target, isMeasured ? row.figure : "",
                   isMeasured ? std::string(Word(row.outcome)) : "not measured: " + row.figure);
    }
    const auto count = [](Outcome outcome) { return std::ranges::count(Table().rows, outcome, &Row::outcome); };
    fmt::print("\n{} targets met, {} missed, {} not measured\n", count(Outcome::Met), count(Outcome::Missed),
               count(Outcome::NotMeasured));
    std::fflush(stdout);
}

double WallSeconds() {
    // The epoch of the steady clock is arbitrary, so only the difference of two readings means
    // anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
    // Processor time adds up over threads, so two busy ones can gain about two seconds in one
    // second of wall time.
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ResidentMegabytes() {
    // In kB, as the kernel counts it for this process now.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number is in units of 1024 bytes: "VmRSS: 204800 kB" gives 200.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    throw Error("/proc/self/status has no VmRSS");
}

double HeldMegabytes() {
    malloc_trim(0);
    return ResidentMegabytes();
}

double MedianMs(int runs, const std::function<void()>& action, const std::function<void()>& prepare) {
    std::vector<double> times(runs);
    for (double& time : times) {
        prepare();
        const double start = WallSeconds();
        action();
        time = (WallSeconds() - start) * 1000;
    }
    // With no runs there is no median, and Percentile throws.
    return Median(std::move(times));
}

double Median(std::vector<double> figures) {
    return Percentile(std::move(figures), 0.5);
}

double Percentile(std::vector<double> figures, double share) {
    if (figures.empty()) throw Error("no figures to take a percentile of");
    std::ranges::sort(figures);
    // Takes an actual figure without interpolating: for ten figures a share of 0.5 gives index 5,
    // the sixth smallest. A share of 1 would give index 10, which the minimum brings back to 9.
    return figures[std::min(figures.size() - 1, static_cast<size_t>(share * static_cast<double>(figures.size())))];
}

Path MakeLargeClip(const Path& file) {
    // Picture and sound get the same length through {0}. At 30 frames a second, -g 60 puts
    // keyframes at most two seconds apart, which bounds how far a seek has to decode.
    return MakeWithFfmpeg(file, fmt::format("-f lavfi -i testsrc2=s=1920x1080:r=30:d={0} -f lavfi -i sine=d={0} "
                                            "-c:v libx264 -b:v 6M -g 60 -pix_fmt yuv420p -movflags +faststart",
                                            kLargeClipSeconds));
}

EngineOptions OffscreenOptions(const TemporaryFolder& data, Clock::Mode clock) {
    return {.gameFolder = Application::DefaultGameFolder(),
            .dataFolder = data.Get(),
            .window = {.title = "Reelpath benchmark", .size = PixelSize(1920, 1080), .offscreen = true},
            .clock = clock};
}

}  // namespace reelpath::bench
