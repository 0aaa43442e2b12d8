// The plain text of one line of a subtitle cue, as it is shown.
#pragma once

#include <string>
#include <string_view>

namespace reelpath {

// Style tags (<i>, <font color=...>) and override codes ({\an8}) go, <br> breaks the line, and character references
// (&amp;, &#233;, &#xE9;) become their characters. What is left is shown as it stands: a reference never makes a tag.
std::string PlainSubtitleLine(std::string_view line);

}  // namespace reelpath
