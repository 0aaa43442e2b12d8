/*
 * Turns plain values into what the achievements page shows, keeping nothing between calls. The two
 * functions that take a status fold a missing one into UNKNOWN, which falls to their default case.
 * The text helpers cut and rewrite the two-line wording for RateText.
 */
#include "collection/AchievementRules.h"

#include "core/text/FormatText.h"

namespace reelpath {
namespace {

// The cell is this wide; the ribbon starts at its left edge, and the click area a little inside it.
constexpr float kCellWidth = 396;
constexpr float kClickLeft = 12;
// Room for the ribbon's ends beside the name, and the widest ribbon, which a name as wide as kLongName fills.
constexpr float kRibbonEnds = 70;
constexpr float kLongName = 328;
constexpr float kWidestRibbon = 398;

// Lines count from 0, and a text with too few of them gives an empty view. The result points into
// `text`, so it must not outlive those characters.
std::string_view LineOf(std::string_view text, int index) {
    for (; index > 0; --index) {
        const size_t end = text.find('\n');
        if (end == text.npos) return {};
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find('\n'));
}

bool HasSecondLine(std::string_view text) {
    return text.find('\n') != text.npos;
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace

AchievementCellLook CellLookOf(std::optional<AchievementStatus> status) {
    switch (status.value_or(v1::Achievement::UNKNOWN)) {
        case v1::Achievement::REACH: return {.normal = false, .finished = true, .redDot = true};
        case v1::Achievement::REACH_RECEIVED: return {.normal = false, .finished = true, .redDot = false};
        default: return {};
    }
}

FinishedRect FinishedRectFor(float nameWidth) {
    // A name 100 wide gives a ribbon of 170 and a right inset of 396 - 170 = 226. The branches
    // meet at 328, since 328 + 70 = 398; the inset is then -2.
    const float width = nameWidth < kLongName ? nameWidth + kRibbonEnds : kWidestRibbon;
    return {.width = width, .clickInsets = {.left = kClickLeft, .top = 0, .right = kCellWidth - width, .bottom = 0}};
}

AchievementButton ButtonFor(std::optional<AchievementStatus> status) {
    switch (status.value_or(v1::Achievement::UNKNOWN)) {
        case v1::Achievement::REACH: return AchievementButton::Get;
        case v1::Achievement::REACH_RECEIVED: return AchievementButton::Received;
        default: return AchievementButton::NotAchieved;
    }
}

std::string RateText(std::string_view words, std::string_view reachDate, float completeRate) {
    const bool reached = !reachDate.empty();
    if (completeRate > 0) {
        if (reached) return FormatText(words, reachDate, completeRate);
        // The second line is formatted alone with a single argument, so its {1} has to become {0}
        // to find the rate.
        if (HasSecondLine(words)) return FormatText(Replaced(LineOf(words, 1), "{1}", "{0}"), completeRate);
        return {};
    }
    // With no rate the first line is used by itself; its {0} already fits the one argument.
    return reached ? FormatText(LineOf(words, 0), reachDate) : std::string();
}

}  // namespace reelpath
