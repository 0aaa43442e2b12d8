/*
 * Turns the small colon texts of a drama into targets, rewards and locks, and finds a chapter's
 * first story and a favor's level. The drama functions share one path: SplitNumbers cuts the text,
 * Fields makes three numbers of it, and the first one picks the case. A first field that is no
 * number becomes 0, which is no kind, and so ends as no target, no reward or a lock without ids.
 */
#include "core/content/RowRules.h"

#include "engine/system/Parse.h"

namespace reelpath {
namespace {

// Missing fields read as 0.
std::array<int, 3> Fields(std::string_view text) {
    std::vector<int> numbers = SplitNumbers(text, ':');
    // Pads or cuts to exactly three, which keeps the indexes below in range: "1:12" becomes 1, 12,
    // 0.
    numbers.resize(3);
    return {numbers[0], numbers[1], numbers[2]};
}

}  // namespace

int ReachTarget(const DRDrama& drama) {
    enum { One = 1, All = 2 };
    const auto [kind, count, unused] = Fields(drama.reach);
    if (kind == One) return 1;
    if (kind == All) return static_cast<int>(drama.SpecialId.size());
    // "3:4" gives 4, and a negative count gives 0.
    return kind > All ? std::max(count, 0) : 0;
}

std::optional<DramaReward> DramaReward::Of(const DRDrama& drama) {
    enum { FavorUp = 1, FavorDown, CounterUp, CounterDown };
    const auto [kind, target, amount] = Fields(drama.reward);
    // The sign comes from the kind alone: "2:7:5" is a change of -5, while "1:7:-5" is no reward.
    if (amount <= 0) return std::nullopt;
    switch (kind) {
        case FavorUp: return DramaReward{Kind::Favor, target, amount};
        case FavorDown: return DramaReward{Kind::Favor, target, -amount};
        case CounterUp: return DramaReward{Kind::Counter, target, amount};
        case CounterDown: return DramaReward{Kind::Counter, target, -amount};
        default: return std::nullopt;
    }
}

std::optional<OptionLock> OptionLock::Of(const DRDrama& drama, int option) {
    enum { ByAchievement = 1, ByFavor };
    // An option outside 1 to 5 reads as an empty text, and so counts as open too.
    if (drama.unlock[option].empty()) return std::nullopt;
    const auto [kind, id, level] = Fields(drama.unlock[option]);
    if (kind == ByAchievement) return OptionLock{.achievementId = id};
    if (kind == ByFavor) return OptionLock{.characterId = id, .level = level};
    return OptionLock();
}

std::vector<int> SplitNumbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(text, separator)) numbers.push_back(ParseNumber<int>(piece).value_or(0));
    return numbers;
}

int StartStoryId(const DRChapter& chapter, const DataTable<DRStory>& stories) {
    if (chapter.openId != 0) return chapter.openId;
    const auto own = stories.GetDataRows([&](const DRStory& story) { return story.chapter == chapter.Id; });
    return own.empty() ? 0 : std::ranges::min(own, {}, &DRStory::Id)->Id;
}

const DRFavorability* FindFavorLevel(const DataTable<DRFavorability>& levels, int favor) {
    // The last match wins, so this is the highest level reached only while the rows come in rising
    // `number`.
    const auto reached = levels.GetDataRows([&](const DRFavorability& level) { return level.number <= favor; });
    return reached.empty() ? nullptr : reached.back();
}

}  // namespace reelpath
