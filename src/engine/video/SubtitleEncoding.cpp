#include "engine/video/SubtitleEncoding.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "engine/text/Utf8.h"

namespace reelpath {
namespace {

enum class Encoding { kUtf8, kUtf16Le, kUtf16Be, kUtf32Le, kUtf32Be };

// The marks of the wider encodings first: the UTF-32 LE mark begins with the UTF-16 LE one.
constexpr std::pair<std::string_view, Encoding> kMarks[] = {
    {{"\xFF\xFE\0\0", 4}, Encoding::kUtf32Le}, {{"\0\0\xFE\xFF", 4}, Encoding::kUtf32Be},
    {"\xFF\xFE", Encoding::kUtf16Le},          {"\xFE\xFF", Encoding::kUtf16Be},
    {"\xEF\xBB\xBF", Encoding::kUtf8},
};

// What is left of 0x80 to 0x9F in Windows-1252 keeps its C1 control, as the common readers do.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
};

// The share of the bytes at `positions` within each unit of `size` bytes that are zero. The text of a subtitle file
// is mostly digits, punctuation and blanks, so in a wide encoding these are the high bytes of its units.
double ZeroShare(std::string_view bytes, size_t size, std::initializer_list<size_t> positions) {
    size_t zeros = 0;
    size_t all = 0;
    for (size_t unit = 0; unit + size <= bytes.size(); unit += size) {
        for (const size_t position : positions) {
            zeros += bytes[unit + position] == '\0';
            ++all;
        }
    }
    return all == 0 ? 0 : static_cast<double>(zeros) / static_cast<double>(all);
}

Encoding GuessWithoutMark(std::string_view bytes) {
    // No text has a NUL in it: without one the file is made of bytes, not of wider units.
    if (bytes.find('\0') == std::string_view::npos) return Encoding::kUtf8;
    // Only characters beyond U+FFFF, rare in any text, set the third byte of a UTF-32 unit.
    constexpr double kUtf32 = 0.95;
    if (ZeroShare(bytes, 4, {2, 3}) >= kUtf32) return Encoding::kUtf32Le;
    if (ZeroShare(bytes, 4, {0, 1}) >= kUtf32) return Encoding::kUtf32Be;
    const double little = ZeroShare(bytes, 2, {1});
    const double big = ZeroShare(bytes, 2, {0});
    // A byte file with a stray NUL in it has few zeros in either place.
    constexpr double kUtf16 = 0.25;
    if (std::max(little, big) < kUtf16) return Encoding::kUtf8;
    return little >= big ? Encoding::kUtf16Le : Encoding::kUtf16Be;
}

char32_t Unit(std::string_view bytes, size_t at, size_t size, bool bigEndian) {
    char32_t unit = 0;
    for (size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : size - 1 - i)]);
        unit = unit << 8 | byte;
    }
    return unit;
}

std::u32string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u32string characters;
    bool pairBegun = false;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = Unit(bytes, i, 2, bigEndian);
        const bool endsPair = (unit & 0xFC00) == 0xDC00 && pairBegun;
        pairBegun = (unit & 0xFC00) == 0xD800;
        if (endsPair) {
            characters.back() = 0x10000 + ((characters.back() & 0x3FF) << 10 | (unit & 0x3FF));
        } else {
            characters += unit;
        }
    }
    // An unpaired half of a pair stands for no character.
    for (char32_t& c : characters) {
        if (c >= 0xD800 && c <= 0xDFFF) c = kReplacementCharacter;
    }
    return characters;
}

std::u32string DecodeUtf32(std::string_view bytes, bool bigEndian) {
    std::u32string characters;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        const char32_t unit = Unit(bytes, i, 4, bigEndian);
        const bool valid = unit <= 0x10FFFF && (unit < 0xD800 || unit > 0xDFFF);
        characters += valid ? unit : kReplacementCharacter;
    }
    return characters;
}

bool IsValidUtf8(std::string_view bytes) {
    for (size_t offset = 0; offset < bytes.size();) {
        const size_t start = offset;
        if (DecodeUtf8(bytes, offset) == kReplacementCharacter && bytes.substr(start, 3) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

std::u32string DecodeWindows1252(std::string_view bytes) {
    std::u32string characters;
    characters.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        characters += code >= 0x80 && code < 0xA0 ? kWindows1252High[code - 0x80] : char32_t{code};
    }
    return characters;
}

}  // namespace

std::u32string DecodeSubtitleFile(std::string_view bytes) {
    std::optional<Encoding> encoding;
    for (const auto& [mark, marked] : kMarks) {
        if (!bytes.starts_with(mark)) continue;
        encoding = marked;
        bytes.remove_prefix(mark.size());
        break;
    }
    switch (encoding.value_or(GuessWithoutMark(bytes))) {
        case Encoding::kUtf16Le: return DecodeUtf16(bytes, false);
        case Encoding::kUtf16Be: return DecodeUtf16(bytes, true);
        case Encoding::kUtf32Le: return DecodeUtf32(bytes, false);
        case Encoding::kUtf32Be: return DecodeUtf32(bytes, true);
        case Encoding::kUtf8: break;
    }
    // A mark says UTF-8 even where a byte is damaged; without one, a byte that UTF-8 cannot have means another code.
    return encoding || IsValidUtf8(bytes) ? ToUtf32(bytes) : DecodeWindows1252(bytes);
}

}  // namespace reelpath
