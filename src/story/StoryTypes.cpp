/*
 * Registers the story components under the names that layouts use for them.
 */
#include "story/StoryTypes.h"

#include "story/LineByLineDisplay.h"
#include "story/StorylineArea.h"

namespace reelpath {

void AddStoryTypes(LayoutTypes& types) {
    types.Add<LineByLineDisplay>("LineByLineDisplay");
    types.Add<StorylineArea>("StorylineArea");
}

}  // namespace reelpath
