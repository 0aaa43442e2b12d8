// The chapter list's rules that need no window: how wide its scrolling content must be, and which card a widget's
// name stands for.
#pragma once

#include <optional>
#include <string_view>

#include "engine/system/Math.h"

namespace reelpath {

struct ChapterContentOffsets {
    Vec2 min;
    Vec2 max;
};

// Canvas units: the room beside the card row, both ends together, and the height of the band of the two rows.
constexpr float kChapterRowMargin = 148;
constexpr float kChapterContentHeight = 878;

// The offsets of the content, which is stretched across the view along its top, that let a card row of that width
// scroll from its first card to its last; none when the row and its margin fit the view as they are. Both widths are
// in canvas units, since the content's offsets are.
std::optional<ChapterContentOffsets> ChapterContentOffsetsFor(float rowWidth, float viewWidth);

// n of a card "Chapter_n", or of its text "Chapter_n_Text": the number after the first "_". 0 when there is none.
int ChapterCardNumber(std::string_view name);

}  // namespace reelpath
