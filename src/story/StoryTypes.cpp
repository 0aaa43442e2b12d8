#include "story/StoryTypes.h"

#include "story/StorylineArea.h"

namespace reelpath {

void AddStoryTypes(LayoutTypes& types) {
    types.Add<StorylineArea>("StorylineArea");
}

}  // namespace reelpath
