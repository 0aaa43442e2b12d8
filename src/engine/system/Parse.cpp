/*
 * Trims, lowercases and splits text, and reads hexadecimal colours. Trim and SplitWords return
 * views into the caller's text, which must outlive them.
 */
#include "engine/system/Parse.h"

namespace reelpath {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    // Some other character exists here, so the search from the end succeeds: " ab " has first 1
    // and last 2, hence length 2.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // For the last word the search gives npos, and substr takes all that is left.
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without alpha the colour is opaque: FF8000 becomes FF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    // Each argument narrows to its lowest byte, which drops the channels above it.
    return Color::FromBytes(bits >> 24, bits >> 16, bits >> 8, bits);
}

}  // namespace reelpath
