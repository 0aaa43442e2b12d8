// The achievements page's rules, over plain values: a cell's look for a state, the ribbon under a claimed name, the
// panel's date and share of players, and the button that the panel offers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/Messages.h"
#include "engine/system/Math.h"

namespace reelpath {

using AchievementStatus = v1::Achievement::AchievementStatus;

// Which children of the icon and text cells show. A reached achievement waits with a red dot for its roses.
struct AchievementCellLook {
    bool normal = true;
    bool finished = false;
    bool redDot = false;

    bool operator==(const AchievementCellLook&) const = default;
};

// None is an achievement that the server has told nothing of: it counts as not reached.
AchievementCellLook CellLookOf(std::optional<AchievementStatus> status);

// The ribbon behind a name: the name's width and room for its ends, up to the widest that the cell holds. Only the
// ribbon takes the pointer, so the cell's click area ends where it does.
struct FinishedRect {
    float width = 0;
    Insets clickInsets;
};

// `nameWidth` is the name's preferred width on one line.
FinishedRect FinishedRectFor(float nameWidth);

enum class AchievementButton { NotAchieved, Get, Received };

AchievementButton ButtonFor(std::optional<AchievementStatus> status);

// The date and rate block. `words` is the two-line text: the reach date as {0} on the first, the share of players
// (in percent) as {1} on the second. Without a share above 0 only the date shows, which an unreached achievement does
// not have; empty means there is nothing to show.
std::string RateText(std::string_view words, std::string_view reachDate, float completeRate);

}  // namespace reelpath
