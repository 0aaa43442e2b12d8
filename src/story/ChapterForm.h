// The chapter list: a card per normal chapter, and the character badges.
#pragma once

#include "core/form/UGuiForm.h"

namespace reelpath {

class ChapterForm : public UGuiForm {};

}  // namespace reelpath
