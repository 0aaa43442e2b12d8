// The pop-ups' rules, over plain values: which portrait a level-up shows, how its countdown reads, and which panel the
// lock tips open.
#pragma once

#include <span>
#include <string>

#include "core/content/DataRow.h"

namespace reelpath {

// The portrait group (1 to 5) of the level below `newLevel`: the first of 1 to 4 that unlocks one level lower.
int OldPortraitGroup(const Numbered<int, 5>& portraitUnlock, int newLevel);
// The group that `newLevel` unlocks: the first of 1 to 4 that names it. Both fall back on group 5.
int NewPortraitGroup(const Numbered<int, 5>& portraitUnlock, int newLevel);

// Whole seconds that tick down, one per second of frame time.
struct Countdown {
    // Starts with a full second to go.
    void Restart(int seconds);
    // True when a second has passed, which may be more than once in a long frame.
    bool Tick(float deltaSeconds);
    bool IsOver() const { return timer <= 0; }
    // "4s".
    std::string Text() const;

    int timer = 0;
    // Of the present second.
    float intervaletime = 1;
};

enum class UnlockTipsPanel { None, Achievement, Favor };

// One number is an achievement, two are a character and a favor level.
UnlockTipsPanel PanelOf(std::span<const int> unlock);

}  // namespace reelpath
