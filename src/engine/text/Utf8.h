// Conversions between UTF-8 and code points. Whatever is not valid becomes the replacement character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace reelpath {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the character at `offset` and moves past it, by at least one byte.
char32_t DecodeUtf8(std::string_view text, size_t& offset);

void AppendUtf8(std::string& text, char32_t character);

std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);

// True for the C0 and C1 controls and for the line and paragraph separators.
constexpr bool IsControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace reelpath
