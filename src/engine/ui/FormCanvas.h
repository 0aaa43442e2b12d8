// The canvas at the root of a form's layout, by which tools tell a form from other objects.
#pragma once

#include "engine/ui/Canvas.h"

namespace reelpath {

class FormCanvas : public Canvas {
public:
    FormCanvas() { SetOverrideSorting(true); }
};

}  // namespace reelpath
