// Puts events into the system's queue, just as a mouse, a finger or a keyboard would. The next frame reads them.
#pragma once

#include <string_view>

#include "engine/system/Math.h"

namespace reelpath::SimulatedInput {

enum class Device { Mouse, Finger };

// Positions are pixels, y up.
void Move(Vec2 pixel);
void Press(Vec2 pixel, Device device = Device::Mouse);
void Release(Vec2 pixel, Device device = Device::Mouse);
void Wheel(Vec2 notches);

// By SDL's name of the key, which "Ctrl+" and "Shift+" may stand before. Throws an Error for an unknown name.
void PressKey(std::string_view name);
void Type(std::string_view text);
void Compose(std::string_view text);

void CloseWindow();

}  // namespace reelpath::SimulatedInput
