/*
 * Turns row values and clip times into bounded numbers and short texts for the play screen. The
 * functions keep no state; most replace odd input with a default or a limit, and some return none
 * where no value applies.
 */
#include "play/TaskRules.h"

#include <cmath>

#include "core/DataTableExtension.h"
#include "core/content/RowRules.h"

namespace reelpath {
namespace {

constexpr float kDefaultFrameRate = 25;
// Far beyond any clip; keeps the conversion to int defined.
constexpr double kLongestClip = 1e6;

}  // namespace

std::optional<int> PromptSecond(double time) {
    if (!std::isfinite(time)) return std::nullopt;
    // The cast drops the fraction: 12.9 gives 12, and -0.5 gives 0.
    return static_cast<int>(std::clamp(time, -kLongestClip, kLongestClip));
}

float CountdownFrameRate(int frames, double reaction) {
    // Written as a negation so that a reaction that is no number is caught as well.
    if (!(reaction > 0) || !std::isfinite(reaction)) return kDefaultFrameRate;
    // 50 frames in 2 seconds run at 25; 10 frames in 30 seconds would floor to 0 and are raised to
    // 1.
    return std::max(1.0, std::floor(frames / reaction));
}

Vec2 ItemPosition(const std::vector<float>& position, Vec2 room, float radius) {
    Vec2 placed(0);
    for (int axis = 0; axis < 2 && axis < static_cast<int>(position.size()); ++axis) {
        // A room 1000 wide and a radius of 100 allow -400 to 400. An item larger than the room
        // gets limit 0 and stands in the centre.
        const float limit = std::max(0.f, room[axis] / 2 - radius);
        if (std::isfinite(position[axis])) placed[axis] = std::clamp(position[axis], -limit, limit);
    }
    return placed;
}

int ClueTarget(const DRDrama& drama, int clueCount) {
    const int target = ReachTarget(drama);
    return target <= 0 || target > clueCount ? clueCount : target;
}

std::string LoadingPercent(float value) {
    const float part = std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 0;
    return fmt::format("{:.0f}%", part * 100);
}

std::string LoadingDots(int steps) {
    // Steps 1, 2 and 3 give one, two and three dots; step 4 gives 3 % 3 + 1, one dot again.
    return steps <= 0 ? "" : std::string((steps - 1) % 3 + 1, '.');
}

std::optional<float> ClueLabelX(int clueId, Language language) {
    constexpr int kPlacedClue = 22;
    if (clueId != kPlacedClue) return std::nullopt;
    switch (language) {
        case Language::ChineseSimplified:
        case Language::ChineseTraditional:
        case Language::Korean: return 2.7f;
        case Language::English: return 300.f;
        case Language::Japanese: return 452.f;
        default: return std::nullopt;
    }
}

bool IsCsStory(const DRDrama& drama) {
    const DRStory* story = FindRow<DRStory>(drama.storyId);
    if (!story || story->combination != CombinationEnum::MixCombination) return false;
    const DRMixedCombination* mixed = FindRow<DRMixedCombination>(story->relativeId);
    return mixed && mixed->Type == MixComType::CS;
}

}  // namespace reelpath
