/*
 * Computes the content's scroll offsets and reads card numbers, keeping no state.
 */
#include "story/ChapterFormRules.h"

#include <charconv>

namespace reelpath {

std::optional<ChapterContentOffsets> ChapterContentOffsetsFor(float rowWidth, float viewWidth) {
    // A row of 2000 in a view of 1920 overhangs by 2000 + 148 - 1920 = 228.
    const float overhang = rowWidth + kChapterRowMargin - viewWidth;
    if (overhang <= 0) return std::nullopt;
    return ChapterContentOffsets{.min = {0, -kChapterContentHeight}, .max = {overhang, 0}};
}

int ChapterCardNumber(std::string_view name) {
    const size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) return 0;
    std::string_view part = name.substr(underscore + 1);
    part = part.substr(0, part.find('_'));
    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // The whole part must be a number: "Chapter_2b" gives 0.
    if (error != std::errc() || end != part.data() + part.size()) return 0;
    return number;
}

}  // namespace reelpath
