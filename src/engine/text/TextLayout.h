// A text that is shaped once, then measured and placed at any width and font size.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Math.h"
#include "engine/text/FontFace.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Markup.h"

namespace reelpath {

struct FontAsset;

struct TextStyle {
    const FontAsset* font = nullptr;  // null: the default font
    float size = 32;                  // the owner's to pass on: shaping does not depend on it
    bool bold = false;
    float lineSpacing = 1;  // multiplies the line height
    bool markup = false;
    std::string language = {};  // empty: the library's

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    Box quad;  // includes the atlas's spread
    Box uv;    // uv.min belongs to quad.min
    int page = 0;
    std::optional<Color> color;  // from markup
    std::optional<float> alpha;  // from markup
};

// Shaping and placing need the FontLibrary, and the same one.
class ShapedText {
public:
    static constexpr float kNoWrap = std::numeric_limits<float>::infinity();
    static constexpr float kLineHeight = 1.3f;  // em

    ShapedText() = default;
    ShapedText(std::string_view text, const TextStyle& style);

    // The widest line, without the spaces at which lines wrap, and the total height. An empty text is one line high.
    Vec2 Measure(float fontSize, float maxWidth = kNoWrap) const;

    // An `align` of (0, 1) is top-left. Glyphs without ink are left out; what overflows the box is not cut.
    std::vector<PlacedGlyph> Place(float fontSize, const Box& box, Vec2 align, bool wrap) const;

    // For a text of one line. Characters count code points; x runs from the line's start.
    float CaretX(float fontSize, size_t character) const;

    // The caret position nearest to x.
    size_t CharacterAt(float fontSize, float x) const;

private:
    // Characters that are drawn as one piece: a letter with its marks, or a ligature.
    struct Cluster {
        std::uint32_t character = 0;
        std::uint32_t glyph = 0;
        double x = 0;  // in em, were the whole text one line
        bool space = false;
        LineBreak after = LineBreak::Inside;
    };

    struct Line {
        size_t first = 0;  // clusters
        size_t end = 0;
        double width = 0;  // em
    };

    size_t ClusterCount() const { return clusters_.empty() ? 0 : clusters_.size() - 1; }
    std::vector<Line> BreakLines(float fontSize, float maxWidth) const;
    Line NextLine(size_t first, double limit) const;
    Line WrappedLine(size_t first, size_t end) const;

    const FontFace* face_ = nullptr;
    float lineHeight_ = kLineHeight;
    MarkedText text_;
    std::vector<ShapedGlyph> glyphs_;
    std::vector<Cluster> clusters_;  // and one more that marks the end
};

}  // namespace reelpath
