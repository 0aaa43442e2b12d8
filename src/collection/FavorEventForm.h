// Picks the character whose favor the story map marks.
#pragma once

#include "core/form/UGuiForm.h"

namespace reelpath {

class FavorEventForm : public UGuiForm {};

}  // namespace reelpath
