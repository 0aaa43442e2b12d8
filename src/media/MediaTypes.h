// The media layer's components, as layouts name them.
#pragma once

#include "engine/ui/LayoutTypes.h"

namespace reelpath {

void AddMediaTypes(LayoutTypes& types);

}  // namespace reelpath
