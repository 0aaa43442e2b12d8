// Judges what a player reports to have done in a story. A report that cannot be true is refused.
#pragma once

#include <optional>

#include "api/Messages.h"
#include "rules/Player.h"

namespace reelpath {

struct Verdict {
    Step step;
    bool failed = false;
    int nextDramaId = 0;
    // Only in a story that keeps a counter.
    std::optional<v1::CombineReward> combine = {};
};

using DramaRecords = google::protobuf::RepeatedPtrField<v1::PassDrama>;

// The story is at the end of its chapter's line, with nothing gained yet.
Verdict JudgeStory(const Player& player, const DRStory& story, const DramaRecords& records);
Verdict JudgeChapterEnd(const Player& player, const DRStory& story, const v1::PassDrama& record);

// Where the story's counter stands with the chapter's line as it is; 0 for a story without one.
int CounterOf(const Player& player, const DRStory& story);

}  // namespace reelpath
