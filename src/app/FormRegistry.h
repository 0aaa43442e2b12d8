// The class behind each form's layout.
#pragma once

#include "engine/ui/LayoutTypes.h"

namespace reelpath {

void AddFormTypes(LayoutTypes& types);

}  // namespace reelpath
