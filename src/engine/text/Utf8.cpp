/*
 * Decodes and encodes one character at a time, and converts whole strings by repeating that. Both
 * directions share one test for valid code points.
 */
#include "engine/text/Utf8.h"

namespace reelpath {
namespace {

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and not characters.
bool IsScalarValue(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& offset) {
    // Moves on before any check, so that a loop over malformed text still ends.
    const size_t start = offset++;
    if (start >= text.size()) return kReplacementCharacter;
    const auto lead = static_cast<unsigned char>(text[start]);
    if (lead < 0x80) return lead;
    // A continuation byte cannot lead, and no sequence starts with 0xF8 or above.
    if (lead < 0xC0 || lead >= 0xF8) return kReplacementCharacter;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead's payload bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i, ++offset) {
        // The byte that cuts a sequence short is left to begin the next character.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text[offset] & 0x3F);
    }
    // Rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return character >= kSmallest[following] && IsScalarValue(character) ? character : kReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (!IsScalarValue(character)) character = kReplacementCharacter;
    constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // For 0xE9, `following` is 1: the lead is 0xC0 | 3 = C3, and the loop adds A9.
    text += static_cast<char>(kLeadBits[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) characters += DecodeUtf8(text, offset);
    return characters;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) AppendUtf8(bytes, character);
    return bytes;
}

}  // namespace reelpath
