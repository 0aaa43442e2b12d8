// A chapter's map layout laid out plainly, for tests and the benchmark: columns by depth from the chapter's start, the
// rows of a column taken in turn about the middle, and a straight line for each way on. The game must have read its
// tables.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/system/Math.h"

namespace reelpath {

// `area` goes into the root as it stands; `moved` puts some stories elsewhere.
std::string PlainStoryMapLayout(int chapter, std::string_view area = "", const std::map<int, Vec2>& moved = {});

}  // namespace reelpath
