// The tags of a label's text: <color=#RRGGBB[AA]> or <color=red> up to </color>, which nest, and <alpha=#XX>, which
// holds until the next alpha tag. Anything else is literal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Math.h"

namespace reelpath {

// The look of the characters from `start` up to the next span.
struct MarkupSpan {
    size_t start = 0;
    std::optional<Color> color;
    std::optional<float> alpha;

    bool operator==(const MarkupSpan&) const = default;
};

struct MarkedText {
    std::u32string characters;      // without the tags
    std::vector<MarkupSpan> spans;  // in the text's order; what stands before the first is plain

    MarkupSpan SpanAt(size_t character) const;
};

MarkedText ParseMarkup(std::string_view text);

}  // namespace reelpath
