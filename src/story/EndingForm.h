// An ending: its video, kind, title and text, then the blurred story map behind it.
#pragma once

#include "core/form/UGuiForm.h"

namespace reelpath {

class EndingForm : public UGuiForm {};

}  // namespace reelpath
