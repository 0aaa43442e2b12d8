// The ways into a story: which drama each of them enters, and what it does to the combinations' scores.
#pragma once

#include <map>
#include <optional>

#include "core/content/Rows.h"
#include "engine/system/Signal.h"

namespace reelpath {

// By `start_story`, or by `choose_story`.
enum class EnterType { Continue, Choose };

struct EntryRule {
    enum class Drama {
        // A target inside a combination story gives way to that combination's first drama.
        Start,
        Target,
    };
    // What becomes of the count when a CS story is entered. All but Untouched show the CS target.
    enum class Count { Untouched, Kept, FromReply, Zero, ZeroAtStart };

    Drama drama;
    // A plain target in the story that was just passed is not entered.
    bool sameStoryStop;
    bool setsValue;
    Count onChoose;
    Count onStart;
};

// By what leads into the story.
namespace Entries {

using enum EntryRule::Drama;
using enum EntryRule::Count;

// clang-format off
//                                  drama   same-story  value  count on   count on
//                                          stop               choose     start
constexpr EntryRule Opening        {Start,  false,      true,  FromReply, FromReply};
constexpr EntryRule PurePlayback   {Start,  true,       true,  FromReply, Zero};
constexpr EntryRule ChatEnd        {Start,  true,       true,  FromReply, FromReply};
constexpr EntryRule Prompts        {Start,  false,      true,  FromReply, ZeroAtStart};
constexpr EntryRule Clues          {Start,  false,      true,  FromReply, FromReply};
constexpr EntryRule Option         {Start,  false,      true,  FromReply, FromReply};
constexpr EntryRule CombinationEnd {Target, false,      false, Kept,      Kept};
// An option inside a combination story, which plays its drama with no request.
constexpr EntryRule CombinationOption {Target, false,   true,  Untouched, Untouched};
constexpr EntryRule MixedOriginEnd {Target, false,      false, Untouched, Untouched};
// After a clip, prompts or clues of a mixed story, at the end of a CS run, and after the CS result.
constexpr EntryRule Mixed          {Target, false,      false, FromReply, FromReply};
constexpr EntryRule MixedOption    {Target, false,      true,  FromReply, FromReply};
// clang-format on

}  // namespace Entries

struct StoryEntry {
    // Both give none when a row is missing or incomplete, or the drama has no clip.
    static std::optional<StoryEntry> OfStory(int storyId);
    static std::optional<StoryEntry> OfTarget(const DRDrama* target, const EntryRule& rule, int currentStoryId);

    const DRStory* story;
    const DRDrama* drama;
};

// The first drama and the last of the story's combination or mixed row; empty for a plain story.
std::vector<int> CombinationDramas(const DRStory& story);

// The running values outlive the screen's closing.
class CombinationScores {
public:
    // `combineNum` is the server's count.
    void Enter(const StoryEntry& entry, const EntryRule& rule, EnterType type, int combineNum);
    // Takes the server's value for a combination that is being counted.
    void Correct(const DRStory& story, int value);
    void ResetMixComData() { CSComNum = 0; }

    // Both by row id.
    std::map<int, int> dicComValue;
    std::map<int, int> dicMixComValue;
    int CSComNum = 0;
    Signal<> onShowCSTarget;

private:
    std::map<int, int>* ValuesOf(const DRStory& story);
};

}  // namespace reelpath
