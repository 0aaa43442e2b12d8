// Lets layouts name the core's components.
#pragma once

#include "engine/ui/LayoutTypes.h"

namespace reelpath {

void AddCoreTypes(LayoutTypes& types);

}  // namespace reelpath
