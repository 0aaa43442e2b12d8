// What the benchmarks share: the table of figures beside their targets, and the stopwatches.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/system/Engine.h"
#include "playtest/TemporaryFolder.h"

namespace reelpath::bench {

// Each prints its line at once and keeps a row for the table at the end.
void Report(std::string_view what, double figure, double atMost, std::string_view unit);
void Note(std::string_view what, double figure, std::string_view unit);
// A figure with a target that could not be measured here.
void Skip(std::string_view what, std::string_view why);

// The rows from here on belong to that group.
void BeginGroup(std::string_view name);
// Every row so far, group by group, each with its target and whether the figure met it.
void PrintTable();

double WallSeconds();
// Of all threads of this process.
double CpuSeconds();
// Of the calling thread alone.
double ThreadCpuSeconds();
double ResidentMegabytes();
// The same once the allocator has given back its free pages, which the decoders' threads leave in their arenas in
// amounts that follow their timing.
double HeldMegabytes();

// The median time of `action`, in milliseconds. `prepare` runs before each, off the clock.
double MedianMs(
    int runs, const std::function<void()>& action, const std::function<void()>& prepare = [] {});
double Median(std::vector<double> figures);
// The figure that `share` of them do not exceed.
double Percentile(std::vector<double> figures, double share);

// A 10 s 1080p30 H.264 clip of about 6 Mbit/s, with sound.
inline constexpr double kLargeClipSeconds = 10;
Path MakeLargeClip(const Path& file);

// The built game in an offscreen 1920x1080 window.
EngineOptions OffscreenOptions(const TemporaryFolder& data, Clock::Mode clock);

// The groups of benchmarks.
void Frames();
void Video();
void Tables();
void Player();
void Story();
void StoryMap();
void Replays();
// Playback in the real play screen, a part of Story.
void PlayScreen();

// The process whose cost Video compares with mpv's.
void PlayInWindow(const std::string& clip);
// The process whose start Story compares with mpv's.
void ShowIntro();

}  // namespace reelpath::bench
