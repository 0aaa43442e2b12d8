/*
 * Resolves a story id or a target drama into the story and drama to enter, then applies that entry
 * to the combination scores. Both lookups follow the story's combination kind and yield an entry
 * only through IfPlayable, so an entry's two row pointers are never null. CombinationScores::Enter
 * relies on this and reads them unchecked. It settles the running value first, then the CS count,
 * and signals the CS target last.
 */
#include "play/StoryEntry.h"

#include "core/DataTableExtension.h"
#include "play/PlayRules.h"

namespace reelpath {
namespace {

std::optional<StoryEntry> IfPlayable(const DRStory* story, const DRDrama* drama) {
    if (!story || !drama || drama->videoId.empty()) return std::nullopt;
    return StoryEntry{story, drama};
}

const DRDrama* StartDrama(const DRStory& story) {
    const std::vector<int> dramas = CombinationDramas(story);
    // A row needs both a first and a last drama; with fewer than two there is no start and so no
    // entry.
    return dramas.size() >= 2 ? FindRow<DRDrama>(dramas.front()) : nullptr;
}

const DRMixedCombination* MixedRow(const DRStory& story) {
    if (story.combination != CombinationEnum::MixCombination) return nullptr;
    return FindRow<DRMixedCombination>(story.relativeId);
}

}  // namespace

std::vector<int> CombinationDramas(const DRStory& story) {
    if (const DRMixedCombination* mixed = MixedRow(story)) return mixed->dramaId;
    if (story.combination != CombinationEnum::Combination) return {};
    const DRCombination* row = FindRow<DRCombination>(story.relativeId);
    return row ? row->dramaId : std::vector<int>();
}

std::optional<StoryEntry> StoryEntry::OfStory(int storyId) {
    const DRStory* story = FindRow<DRStory>(storyId);
    if (!story) return std::nullopt;
    switch (story->combination) {
        case CombinationEnum::NonCombination:
            return IfPlayable(story, story->relativeId > 0 ? FindRow<DRDrama>(story->relativeId) : nullptr);
        case CombinationEnum::Combination: return IfPlayable(story, StartDrama(*story));
        case CombinationEnum::MixCombination:
            if (!MixedRow(*story)) break;
            // A mixed story is entered at a drama row that names it as its story, not through the
            // mixed row's own list; that row only has to exist.
            return IfPlayable(story, Table<DRDrama>().GetDataRow([&](auto& row) { return row.storyId == storyId; }));
    }
    return std::nullopt;
}

std::optional<StoryEntry> StoryEntry::OfTarget(const DRDrama* target, const EntryRule& rule, int currentStoryId) {
    const DRStory* story = target ? FindRow<DRStory>(target->storyId) : nullptr;
    if (!story) return std::nullopt;
    // Leaves before the switch, so neither the combination's start nor the same-story stop applies
    // to such rules.
    if (rule.drama == EntryRule::Drama::Target) return IfPlayable(story, target);
    switch (story->combination) {
        case CombinationEnum::NonCombination:
            if (rule.sameStoryStop && story->Id == currentStoryId) break;
            return IfPlayable(story, target);
        case CombinationEnum::Combination:
            // The story is looked up again from the start drama, so that the pair belongs together
            // even if the target's story is another one.
            if (const DRDrama* start = StartDrama(*story)) return IfPlayable(FindRow<DRStory>(start->storyId), start);
            break;
        case CombinationEnum::MixCombination:
            if (CombinationDramas(*story).size() < 2) break;
            return IfPlayable(story, target);
    }
    return std::nullopt;
}

// Points into this object's own maps; null for a plain story, which keeps no value.
std::map<int, int>* CombinationScores::ValuesOf(const DRStory& story) {
    if (story.combination == CombinationEnum::Combination) return &dicComValue;
    return story.combination == CombinationEnum::MixCombination ? &dicMixComValue : nullptr;
}

void CombinationScores::Enter(const StoryEntry& entry, const EntryRule& rule, EnterType type, int combineNum) {
    const DRStory& story = *entry.story;
    const std::vector<int> dramas = CombinationDramas(story);
    // A row of fewer than two dramas names no start.
    const bool atStart = dramas.size() >= 2 && dramas.front() == entry.drama->Id;
    const bool chosen = type == EnterType::Choose;

    if (std::map<int, int>* values = ValuesOf(story); values && rule.setsValue) {
        int& value = (*values)[story.relativeId];
        // With a drama worth +2, a choice with a server count of 4 gives 6, a plain entry at the
        // start gives 2, and one further on with 3 stored gives 5. A combination not seen before
        // starts from 0.
        value = (chosen ? combineNum : atStart ? 0 : value) + GetComValueChangeNum(*entry.drama);
    }

    using enum EntryRule::Count;
    const DRMixedCombination* mixed = MixedRow(story);
    const EntryRule::Count count = chosen ? rule.onChoose : rule.onStart;
    if (!mixed || mixed->Type != MixComType::CS || count == Untouched) return;
    if (count == FromReply) CSComNum = combineNum;
    if (count == Zero || (count == ZeroAtStart && atStart)) CSComNum = 0;
    // Comes after the count is set, so that listeners read the new one. Kept, and ZeroAtStart away
    // from the start, signal too, with the count unchanged.
    onShowCSTarget.Emit();
}

void CombinationScores::Correct(const DRStory& story, int value) {
    std::map<int, int>* values = ValuesOf(story);
    // Tests first because indexing would create an entry for a combination that nobody is
    // counting.
    if (values && values->contains(story.relativeId)) (*values)[story.relativeId] = value;
}

}  // namespace reelpath
