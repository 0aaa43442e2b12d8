// Cuts everything below its object, for the eye and for the pointer, to the object's bounds on screen.
#pragma once

#include "engine/scene/Component.h"

namespace reelpath {

class Mask : public Component {};

}  // namespace reelpath
