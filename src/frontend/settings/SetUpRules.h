// The desktop settings screen's rules: the window sizes that the player steps through, how a size's text reads,
// and how a chosen option looks.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/system/Math.h"

namespace reelpath::SetUpRules {

// As they are shown and stored. The last one's trailing blank is part of its text, and of what earlier runs stored.
inline constexpr std::array<std::string_view, 3> kResolutionList = {"1920X1080", "1600X900", "1280X720 "};

// The place of a stored text in the list; -1 when it is not there.
int ResolutionIndex(std::string_view text);

// Left and right step through the list and wrap around. From -1, left goes to the last and right to the first.
int PreviousResolution(int index);
int NextResolution(int index);

// "WIDTHXHEIGHT" in pixels, blanks around either number ignored; none for anything else.
std::optional<PixelSize> ParseResolution(std::string_view text);

// The caption of a display or voice choice: dark on the lit face of the chosen one, white on the others.
Color ChoiceLabelColor(bool chosen);

}  // namespace reelpath::SetUpRules
