// The analytics reports of a story's start and end.
#pragma once

#include "play/StoryEntry.h"

namespace reelpath::StoryReports {

void ReportStartStory(const DRStory& story, EnterType enterType);
// Nothing for a story without a row.
void ReportEndStory(int storyId);

}  // namespace reelpath::StoryReports
