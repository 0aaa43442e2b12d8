/*
 * Works out how the story map looks and where it scrolls, from flags and numbers alone, without
 * touching the scene or keeping state. The node and line functions turn progress into looks that
 * StorylineNodes applies, and the reward functions do the same for the marks of the progress bar.
 * The last three compute the content's width, the vertical shift to a story and the bounds of
 * scrolling.
 */
#include "story/StorylineRules.h"

#include <algorithm>

#include "core/content/RowRules.h"

namespace reelpath {
namespace {

constexpr Color kInk = Color::FromBytes(82, 12, 11);
constexpr Color kPink = Color::FromBytes(255, 59, 121);
constexpr float kPreviewAlpha = 0.7f;

constexpr int kFavorRise = 1;
constexpr int kFavorFall = 2;

// Canvas units: what the content keeps right of its rightmost node, and how far a story above or below the band is
// brought inside the view's edge.
constexpr float kRightMargin = 162;
constexpr float kTopInset = 100;
constexpr float kBottomInset = 250;
// The view's width that the limits are written for.
constexpr float kLimitsViewWidth = 2436;

}  // namespace

// Both ending kinds share one part. A value outside the cases gives an empty name, which tells the
// caller to leave the node alone.
std::string_view NodePartOf(NodeType type) {
    switch (type) {
        case NodeType::Big: return "BigNode";
        case NodeType::Small: return "SmallNode";
        case NodeType::Ending:
        case NodeType::End: return "EndNode";
        case NodeType::Achievement: return "AchievementNode";
    }
    return {};
}

BigNodeLook BigNodeLookOf(const NodeFlags& flags, bool selected) {
    BigNodeLook look;
    if (flags.Reached()) look.nameColor = kInk;
    // Later assignments win: pink for a story in progress replaces the ink of a reached one, and
    // the faded ink of a locked preview replaces both.
    if (flags.inProgress) look.nameColor = kPink;
    if (flags.LockedPreview()) look.nameColor = kInk.WithAlpha(kPreviewAlpha);
    look.lock = flags.LockedPreview();
    look.mask = !flags.Lit() || look.lock;
    look.current = flags.inProgress;
    look.select = flags.Lit() && selected;
    look.lockedCard = look.lock;
    return look;
}

SmallNodeLook SmallNodeLookOf(const NodeFlags& flags) {
    SmallNodeLook look;
    look.unfinished = !((flags.Reached() || flags.inProgress) && flags.onLine);
    look.finished = flags.onLine;
    look.finishedClickable = flags.passed;
    look.inProgress = flags.inProgress;
    look.lock = flags.LockedPreview();
    // The lock takes the place of the unfinished part, which the rule above would otherwise show
    // for a story off the line.
    if (look.lock) look.unfinished = false;
    return look;
}

EndNodeLook EndingNodeLookOf(const NodeFlags& flags) {
    EndNodeLook look{.clickable = flags.Reached()};
    const auto set = [&look](EndIcon icon, bool gray, bool lock) {
        look.icon = icon;
        look.gray = gray;
        look.lock = lock;
    };
    // The order of the cases matters: an unlocked story that is not yet passed is settled first,
    // so it gets the plain done or undone icon even if a later case fits too. A passed ending off
    // the current line keeps its own icon, in grey. If no case fits, only the clickable flag is
    // set.
    if (flags.unlocked && !flags.passed && flags.inProgress) {
        set(EndIcon::Done, false, false);
    } else if (flags.unlocked && !flags.passed) {
        set(EndIcon::Undone, false, false);
    } else if (flags.Lit()) {
        set(EndIcon::Ending, false, false);
    } else if (flags.passed && !flags.onLine) {
        set(EndIcon::Ending, true, false);
    } else if (flags.LockedPreview()) {
        set(EndIcon::Undone, false, true);
    }
    return look;
}

EndNodeLook EndNodeLookOf(const NodeFlags& flags) {
    return {.clickable = flags.Reached(),
            .icon = flags.Lit() ? EndIcon::Done : EndIcon::Undone,
            .lock = flags.LockedPreview()};
}

std::string_view EndingIconSprite(int endingType) {
    switch (endingType) {
        case 1: return "Storyline/icon_fate_end";
        case 2: return "Storyline/icon_perfect";
        case 3: return "Storyline/icon_hide";
        default: return {};
    }
}

LineLook LineLookOf(const LineFlags& f) {
    // For two stories on the line, plain is the opposite of adjacent: neighbours get the route,
    // and others the plain line. With a on the line and b neither on it nor in progress, x is
    // false and the plain line is on.
    const bool x = (f.bOnLine || !f.aOnLine) && (f.aInProgress || f.aOnLine) && (f.bInProgress || f.bOnLine);
    return {
        .shown = f.aPassed,
        .route = (f.aLast && f.bInProgress) || (f.aOnLine && f.bOnLine && f.adjacent),
        .plain = x && f.aOnLine && f.bOnLine ? !f.adjacent : !x,
    };
}

int RewardMarkGear(int mark) {
    // Marks 1 to 4 give gears 0 to 3. The clamp sends mark 0 to gear 0 and anything above 4 to
    // gear 3.
    return std::clamp(mark - 1, 0, 3);
}

RewardMarkLook RewardMarkLookOf(int mark, bool hasRecord, int rate, const std::set<int>& claimedGears) {
    // Mark 0 is the bar's start and shows none of its three parts.
    if (mark <= 0) return {};
    // Each mark needs another 25 percent: at a rate of 60, marks 1 and 2 are reached, and mark 3,
    // needing 75, is undone.
    if (!hasRecord || rate < 25 * mark) return {.undone = true};
    const bool claimed = claimedGears.contains(RewardMarkGear(mark));
    return {.finished = claimed, .reward = !claimed};
}

FavorMark FavorMarkOf(std::string_view reward, int characterId) {
    const std::vector<int> parts = SplitNumbers(reward, ':');
    // The first field is the direction and the second the character: "1:7:5" is a rise for
    // character 7 and nothing for others. The third must be present but is not read here.
    if (reward.empty() || parts.size() < 3 || parts[1] != characterId) return FavorMark::None;
    if (parts[0] == kFavorRise) return FavorMark::Rise;
    if (parts[0] == kFavorFall) return FavorMark::Fall;
    return FavorMark::None;
}

float ContentWidth(float viewWidth, float layerWidth, std::optional<RightmostNode> rightmost) {
    if (!rightmost) return viewWidth;
    // The node's x counts from the layer's middle. A layer 2000 wide with a node 200 wide at 1500
    // gives 1000 + 1500 + 100 + 162 = 2762.
    return layerWidth / 2 + rightmost->x + rightmost->width / 2 + kRightMargin;
}

std::optional<float> LocateY(const BandPlace& place, const std::optional<StorylineArea::Limits>& limits) {
    if (!IsOutOfBand(place)) return 0.f;
    // Out of the band but without limits there is no answer, which differs from the 0 for a story
    // inside it.
    if (!limits) return std::nullopt;
    const Vec2 range = (*limits)[1];
    // For a story 200 high at y 600 in a view of 1000, this is -(600 - 500 + 100 + 100) = -300,
    // but no lower than the range's first value.
    if (place.top) return std::max(-(place.y - place.viewHeight / 2 + place.height / 2 + kTopInset), range.x);
    return std::min(-place.y - place.viewHeight / 2 + place.height / 2 + kBottomInset, range.y);
}

Vec2 KeepWithinLimits(Vec2 position, const StorylineArea::Limits& limits, float viewWidth) {
    // A view narrower than the reference moves the left bound by the difference: at 2000 wide, a
    // limit of -3000 becomes -3436.
    const float minX = limits[0].x - (1 - viewWidth / kLimitsViewWidth) * kLimitsViewWidth;
    // A wide view can push the lower bound past the upper one, and std::clamp requires them in
    // order, hence the max. The y limits are used as given and must be in ascending order.
    return {std::clamp(position.x, minX, std::max(minX, limits[0].y)),
            std::clamp(position.y, limits[1].x, limits[1].y)};
}

}  // namespace reelpath
