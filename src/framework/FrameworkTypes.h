// Lets the first scene's layout name the framework's components.
#pragma once

#include "engine/ui/LayoutTypes.h"

namespace reelpath {

void AddFrameworkTypes(LayoutTypes& types);

}  // namespace reelpath
