#include "engine/video/SubtitleLine.h"

#include <algorithm>
#include <optional>

#include "engine/text/Utf8.h"

namespace reelpath {
namespace {

constexpr size_t kNone = std::string_view::npos;

// The references that subtitle tools write; HTML has many more, which no subtitle file seen uses.
constexpr std::pair<std::string_view, char32_t> kNamedCharacters[] = {
    {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},     {"nbsp", 0xA0},
    {"AMP", '&'},      {"LT", '<'},       {"GT", '>'},       {"QUOT", '"'},     {"hellip", 0x2026}, {"mdash", 0x2014},
    {"ndash", 0x2013}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"ldquo", 0x201C}, {"rdquo", 0x201D},  {"laquo", 0xAB},
    {"raquo", 0xBB},   {"iexcl", 0xA1},   {"iquest", 0xBF},  {"copy", 0xA9},    {"reg", 0xAE},      {"trade", 0x2122},
    {"deg", 0xB0},     {"middot", 0xB7},  {"eacute", 0xE9},  {"egrave", 0xE8},  {"agrave", 0xE0},   {"ccedil", 0xE7},
    {"ntilde", 0xF1},  {"uuml", 0xFC},    {"ouml", 0xF6},    {"auml", 0xE4},    {"szlig", 0xDF},    {"euro", 0x20AC},
};

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == kNone ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What the text between "<" and ">" stands for, if it is a tag. Only known names count, so "<sighs>" stays.
std::optional<std::string_view> ReplacementOfTag(std::string_view inside) {
    static constexpr std::string_view kStyles[] = {"i", "b", "u", "s", "em", "strong", "font", "span", "color"};
    if (inside.starts_with('/')) inside.remove_prefix(1);
    std::string name(inside.substr(0, inside.find_first_of(" =/")));
    const std::string_view attributes = Trim(inside.substr(name.size()));
    if (!attributes.empty() && attributes != "/" && attributes.find('=') == kNone) return {};
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    if (name == "br") return "\n";
    if (std::ranges::count(kStyles, name) > 0) return "";
    return {};
}

std::optional<char32_t> NumberedCharacter(std::string_view digits) {
    const bool hex = digits.starts_with('x') || digits.starts_with('X');
    if (hex) digits.remove_prefix(1);
    const std::string_view allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
    if (digits.empty() || digits.find_first_not_of(allowed) != kNone) return {};
    char32_t code = 0;
    for (const char digit : digits) {
        const int value = digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
        code = std::min<char32_t>(code * (hex ? 16 : 10) + value, 0x110000);
    }
    // As in HTML: a number that names no character stands for the replacement character, not for nothing.
    return code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? kReplacementCharacter : code;
}

// The character that the text between "&" and ";" stands for, if it is a reference.
std::optional<char32_t> ReferencedCharacter(std::string_view inside) {
    if (inside.starts_with('#')) return NumberedCharacter(inside.substr(1));
    const auto* named = std::ranges::find(kNamedCharacters, inside, &std::pair<std::string_view, char32_t>::first);
    if (named == std::end(kNamedCharacters)) return {};
    return named->second;
}

std::string WithoutTags(std::string_view line) {
    std::string text;
    for (size_t i = 0; i < line.size(); ++i) {
        const bool angle = line[i] == '<';
        if (angle || line.substr(i).starts_with("{\\")) {
            const size_t end = line.find_first_of(angle ? "<>" : "{}", i + 1);
            if (end != kNone && line[end] == (angle ? '>' : '}')) {
                if (const auto replacement = angle ? ReplacementOfTag(line.substr(i + 1, end - i - 1)) : "") {
                    text += *replacement;
                    i = end;
                    continue;
                }
            }
        }
        text += line[i];
    }
    return text;
}

std::string WithCharacters(std::string_view line) {
    // The longest reference: "&#x10FFFF;" with leading zeros to spare.
    constexpr size_t kLongest = 16;
    std::string text;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '&') {
            const size_t end = line.find_first_of("&;", i + 1);
            if (end != kNone && line[end] == ';' && end - i <= kLongest) {
                if (const auto character = ReferencedCharacter(line.substr(i + 1, end - i - 1))) {
                    // A control character from a reference is dropped, as one written out is.
                    if (!IsControlCharacter(*character)) AppendUtf8(text, *character);
                    i = end;
                    continue;
                }
            }
        }
        text += line[i];
    }
    return text;
}

}  // namespace

std::string PlainSubtitleLine(std::string_view line) {
    // In this order, so that "&lt;i&gt;" shows as written instead of being taken for a tag.
    return WithCharacters(WithoutTags(line));
}

}  // namespace reelpath
