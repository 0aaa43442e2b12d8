// Reads the characters of a subtitle file in whatever encoding the tool that wrote it chose.
#pragma once

#include <string>
#include <string_view>

namespace reelpath {

// UTF-8, UTF-16 or UTF-32, known by a byte-order mark or, without one, by the zero bytes of their code units; a file
// with neither that is not valid UTF-8 is Windows-1252. The byte-order mark is not kept.
std::u32string DecodeSubtitleFile(std::string_view bytes);

}  // namespace reelpath
