/*
 * Holds the arithmetic and text of the reward displays as functions of their arguments alone, with
 * no state, so call order does not matter.
 */
#include "play/RewardRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace reelpath {

// Takes back a change that `stored` already includes; a result below 0 becomes 0.
int ComValueBefore(int stored, int change, bool rise) {
    return std::max(0, rise ? stored - change : stored + change);
}

float ComFraction(int value, int target) {
    // Avoids dividing by a target of 0. There is no upper limit here: 150 of 100 gives 1.5.
    if (target <= 0) return 0;
    return std::max(0.0f, static_cast<float>(value) / static_cast<float>(target));
}

// A rise stops at a full bar, so 98 plus 5 of 100 gives 1; a fall from 3 by 5 gives 0.
float ComEndFraction(int value, int change, int target, bool rise) {
    if (rise) return std::min(ComFraction(value + change, target), 1.0f);
    const int left = value - change;
    return left < 1 ? 0 : ComFraction(left, target);
}

std::string ComPercent(float fraction) {
    if (!std::isfinite(fraction)) return "0";
    // Whole numbers only: a bar at 0.4 reads "40".
    return fmt::format("{:.0f}", std::clamp(fraction * 100.0f, -1e6f, 1e6f));
}

std::string FavorText(std::string_view characterName, int count, bool gain) {
    return fmt::format("{} {}{}", characterName, gain ? '+' : '-', std::abs(count));
}

std::string CSTargetText(std::string_view counterName, int count, int target) {
    return fmt::format("{}{}/{}", counterName, count, target);
}

float CSFill(int count, int target) {
    return std::clamp(ComFraction(count, target), 0.0f, 1.0f);
}

std::vector<std::string> TaskLines(std::string_view text) {
    // Starts with one line, so an empty text still gives one, and a break at the end adds an empty
    // line.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// Both ends count: a time of 3 with a duration of 2 shows from 3 to 5 inclusive.
bool IsCSTipShown(double time, double duration, double t) {
    return time <= t && t <= time + duration;
}

std::string_view CSTargetTitle(Language language) {
    switch (language) {
        case Language::ChineseSimplified: return "target";
        case Language::ChineseTraditional: return "target_Tw";
        case Language::English: return "target_En";
        case Language::Japanese: return "target_Jp";
        case Language::Korean: return "target_Kr";
        case Language::Other: break;
    }
    return "";
}

}  // namespace reelpath
