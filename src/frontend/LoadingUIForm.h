// The overlay that a screen keeps open while it loads. All that it does is in its layout.
#pragma once

#include "core/form/UGuiForm.h"

namespace reelpath {

class LoadingUIForm : public UGuiForm {};

}  // namespace reelpath
