#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <string>

#include <linebreak.h>

namespace reelpath {
namespace {

bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

bool EndsLine(char32_t c, char32_t next) {
    return c == '\n' || (c == '\r' && next != '\n') || c == 0x2028 || c == 0x2029;
}

// Unicode's default lets Korean break between any two syllables, but its readers expect whole words.
bool JoinsKoreanWord(char32_t c, char32_t next) {
    constexpr char32_t kZeroWidthSpace = 0x200B;
    return (IsHangul(c) || IsHangul(next)) && !IsSpace(c) && c != kZeroWidthSpace;
}

// The library lets small kana and the long-vowel mark begin a line, so it is shown a character that may not.
utf32_t WithStrictKana(char32_t c) {
    constexpr std::u32string_view kNeverFirst = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
    return c >= kNeverFirst.front() && kNeverFirst.find(c) != kNeverFirst.npos ? U'々' : c;
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::string_view language) {
    if (text.empty()) return {};
    [[maybe_unused]] static const bool initialized = (init_linebreak(), true);

    // The library has no rules for Japanese. Those for Chinese tell opening from closing quotes, which it needs too.
    const std::string rules(language == "ja" ? "zh" : language);
    std::vector<utf32_t> characters(text.size());
    std::ranges::transform(text, characters.begin(), WithStrictKana);
    std::vector<char> found(text.size());
    set_linebreaks_utf32(characters.data(), characters.size(), rules.c_str(), found.data());

    std::vector<LineBreak> breaks(text.size(), LineBreak::Inside);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (EndsLine(text[i], next)) {
            breaks[i] = LineBreak::Forced;
        } else if (found[i] != LINEBREAK_NOBREAK && !JoinsKoreanWord(text[i], next)) {
            breaks[i] = LineBreak::Allowed;
        }
    }
    return breaks;
}

}  // namespace reelpath
