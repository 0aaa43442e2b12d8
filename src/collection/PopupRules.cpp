/*
 * Pure functions and a small counter that pick a portrait group by linear search, turn frame times
 * into whole seconds, and choose a panel by how many numbers a condition has.
 */
#include "collection/PopupRules.h"

#include <fmt/format.h>

namespace reelpath {
namespace {

constexpr int kLastGroup = 5;

template <class Matches>
int FirstGroup(Matches matches) {
    for (int group = 1; group < kLastGroup; ++group) {
        if (matches(group)) return group;
    }
    return kLastGroup;
}

}  // namespace

int OldPortraitGroup(const Numbered<int, 5>& portraitUnlock, int newLevel) {
    // With unlock levels 1, 3, 5, 7, 9 and newLevel 6, group 3 matches, since 5 + 1 is 6.
    return FirstGroup([&](int group) { return portraitUnlock[group] + 1 == newLevel; });
}

int NewPortraitGroup(const Numbered<int, 5>& portraitUnlock, int newLevel) {
    return FirstGroup([&](int group) { return portraitUnlock[group] == newLevel; });
}

void Countdown::Restart(int seconds) {
    timer = seconds;
    intervaletime = 1;
}

bool Countdown::Tick(float deltaSeconds) {
    if (timer <= 0) return false;
    intervaletime -= deltaSeconds;
    bool ticked = false;
    // From 4 seconds, a frame of 2.5 leaves -1.5, and two rounds bring it to 0.5 with timer at 2.
    while (intervaletime <= 0 && timer > 0) {
        intervaletime += 1;
        --timer;
        ticked = true;
    }
    return ticked;
}

std::string Countdown::Text() const {
    return fmt::format("{}s", timer);
}

UnlockTipsPanel PanelOf(std::span<const int> unlock) {
    switch (unlock.size()) {
        case 1: return UnlockTipsPanel::Achievement;
        case 2: return UnlockTipsPanel::Favor;
        default: return UnlockTipsPanel::None;
    }
}

}  // namespace reelpath
