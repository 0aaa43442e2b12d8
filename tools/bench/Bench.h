// What the benchmarks share: the table of figures beside their targets, and the stopwatches.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/system/Engine.h"
#include "playtest/TemporaryFolder.h"

namespace reelpath::bench {

// Each prints one row.
void Report(std::string_view what, double figure, double atMost, std::string_view unit);
void Note(std::string_view what, double figure, std::string_view unit);
void Skip(std::string_view what, std::string_view why);

double WallSeconds();
// Of all threads of this process.
double CpuSeconds();

// The median time of `action`, in milliseconds. `prepare` runs before each, off the clock.
double MedianMs(
    int runs, const std::function<void()>& action, const std::function<void()>& prepare = [] {});

// The built game in an offscreen 1920x1080 window.
EngineOptions OffscreenOptions(const TemporaryFolder& data, Clock::Mode clock);

// The groups of benchmarks.
void Frames();
void Video();
void Tables();
void Player();
void Story();
void StoryMap();

// The process whose cost Video compares with mpv's.
void PlayInWindow(const std::string& clip);
// The process whose start Story compares with mpv's.
void ShowIntro();

}  // namespace reelpath::bench
