// The components of the story screens that layouts may name.
#pragma once

#include "engine/ui/LayoutTypes.h"

namespace reelpath {

void AddStoryTypes(LayoutTypes& types);

}  // namespace reelpath
