// Where the lines of a text may end.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace reelpath {

enum class LineBreak : std::uint8_t {
    Inside,  // a word: only when it is wider than the line
    Allowed,
    Forced,
};

// The blanks that may hang past the end of a line.
constexpr bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// What holds after each character.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::string_view language);

}  // namespace reelpath
