// The end of a normal chapter: its day, its clip, and how each character's favor changed.
#pragma once

#include "core/form/UGuiForm.h"

namespace reelpath {

class ChapterEndForm : public UGuiForm {};

}  // namespace reelpath
