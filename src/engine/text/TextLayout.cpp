/*
 * Shapes a text once, in em, and later breaks it into lines, measures it and places its glyphs for
 * a given font size. The constructor fills the glyphs and groups them into clusters, closed by an
 * end marker; the other methods only read these. Measure and Place both take their lines from
 * BreakLines, so the same size and width give the same lines. CaretX and CharacterAt skip line
 * breaking and treat the clusters as one row.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace reelpath {
namespace {

// The middle of an ideograph, and very nearly of a capital, in em above the baseline.
constexpr float kOpticalCenter = 0.38f;

// A measured width comes back as a box's size with rounding errors, and must still hold its line.
constexpr double kWidthSlack = 0.01;
// Rounding errors grow with the width, so a share of it is added too: at a width of 10000 this is
// another 0.01.
constexpr double kRelativeWidthSlack = 1e-6;

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : lineHeight_(kLineHeight * style.lineSpacing),
      text_(style.markup ? ParseMarkup(text) : MarkedText{ToUtf32(text), {}}) {
    const std::u32string& characters = text_.characters;
    // This leaves face_ null and clusters_ without its end marker. ClusterCount() is then 0, and
    // the other methods touch neither.
    if (characters.empty()) return;

    FontLibrary& library = FontLibrary::Get();
    const std::string& language = style.language.empty() ? library.Language() : style.language;
    face_ = &library.Face(style.font ? *style.font : library.DefaultFont(), style.bold, language);
    glyphs_ = face_->Shape(characters, language);

    double x = 0;
    for (std::uint32_t i = 0; i < glyphs_.size(); ++i) {
        const std::uint32_t first = glyphs_[i].character;
        // Glyphs that share a character index join one cluster, as a letter and its mark do. After
        // a ligature of characters 3 and 4 the next cluster starts at 5.
        if (i == 0 || first > clusters_.back().character) {
            clusters_.push_back({first, i, x, IsSpace(characters[first]) || IsControlCharacter(characters[first])});
        }
        x += glyphs_[i].advance;
    }
    // The end marker holds the text's length, the glyph count and the full width, so clusters_[i +
    // 1] is valid for every real cluster i.
    clusters_.push_back({static_cast<std::uint32_t>(characters.size()), static_cast<std::uint32_t>(glyphs_.size()), x});

    const std::vector<LineBreak> breaks = FindLineBreaks(characters, language);
    // The break that counts is the one after the cluster's last character: if the next cluster
    // starts at 5, that is breaks[4]. Breaks inside a cluster are dropped, as it cannot be split.
    for (size_t i = 0; i < ClusterCount(); ++i) clusters_[i].after = breaks[clusters_[i + 1].character - 1];
}

Vec2 ShapedText::Measure(float fontSize, float maxWidth) const {
    // Written as a negation so that NaN is turned away as well as zero and negative sizes.
    if (!(fontSize > 0)) return Vec2(0);
    const std::vector<Line> lines = BreakLines(fontSize, maxWidth);
    // BreakLines returns at least one line, which std::ranges::max needs.
    return {std::ranges::max(lines, {}, &Line::width).width * fontSize, lines.size() * lineHeight_ * fontSize};
}

std::vector<PlacedGlyph> ShapedText::Place(float fontSize, const Box& box, Vec2 align, bool wrap) const {
    if (!(fontSize > 0) || glyphs_.empty()) return {};
    GlyphAtlas& atlas = FontLibrary::Get().Atlas();
    const std::vector<Line> lines = BreakLines(fontSize, wrap ? box.Size().x : kNoWrap);
    const float lineHeight = lineHeight_ * fontSize;
    const Vec2 anchor = box.At(align);
    // y grows upward. With align.y = 0.5, three lines of 40 start 60 above the anchor; with 1 they
    // start at it.
    const float top = anchor.y + lines.size() * lineHeight * (1 - align.y);

    std::vector<PlacedGlyph> placed;
    placed.reserve(glyphs_.size());
    for (size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        // Sets the optical centre on the middle of the row: at size 100 and a line height of 130,
        // the first baseline is 65 + 38 = 103 below the top.
        const float baseline = top - (row + 0.5f) * lineHeight - kOpticalCenter * fontSize;
        double x = anchor.x - line.width * fontSize * align.x;
        for (size_t i = clusters_[line.first].glyph; i < clusters_[line.end].glyph; ++i) {
            const ShapedGlyph& glyph = glyphs_[i];
            if (const auto& picture = atlas.Get(*face_, glyph.id)) {
                const Vec2 origin = Vec2(x, baseline) + glyph.offset * fontSize;
                const Box quad{origin + picture->quad.min * fontSize, origin + picture->quad.max * fontSize};
                const MarkupSpan span = text_.SpanAt(glyph.character);
                placed.push_back({quad, picture->uv, picture->page, span.color, span.alpha});
            }
            // Advances even when the atlas has no picture, so that spaces keep their room.
            x += glyph.advance * fontSize;
        }
    }
    return placed;
}

float ShapedText::CaretX(float fontSize, size_t character) const {
    if (!(fontSize > 0) || ClusterCount() == 0) return 0;
    // Finds the first cluster that starts after the character; the one before it holds the
    // character.
    const auto next = std::ranges::upper_bound(clusters_, character, {}, &Cluster::character);
    if (next == clusters_.begin()) return 0;
    const Cluster& cluster = next[-1];
    if (next == clusters_.end()) return cluster.x * fontSize;
    // A caret inside a cluster takes a proportional place: in a ligature from 4 to 6, character 5
    // is halfway across.
    const double share = static_cast<double>(character - cluster.character) / (next->character - cluster.character);
    return (cluster.x + (next->x - cluster.x) * share) * fontSize;
}

size_t ShapedText::CharacterAt(float fontSize, float x) const {
    if (!(fontSize > 0) || ClusterCount() == 0) return 0;
    // Moves on while x is past a cluster's middle. Beyond the last middle, i reaches the end
    // marker and the result is the text's length.
    size_t i = 0;
    while (i < ClusterCount() && x > (clusters_[i].x + clusters_[i + 1].x) / 2 * fontSize) ++i;
    return clusters_[i].character;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float fontSize, float maxWidth) const {
    // In em, like the clusters' x. Callers have checked that fontSize is positive, and kNoWrap
    // stays infinite.
    const double limit = (maxWidth * (1 + kRelativeWidthSlack) + kWidthSlack) / fontSize;
    const size_t count = ClusterCount();
    std::vector<Line> lines;
    for (size_t first = 0; first < count; first = lines.back().end) lines.push_back(NextLine(first, limit));
    // A forced break at the very end opens an empty last line. The test for count == 0 must come
    // first, as it guards the index.
    if (count == 0 || clusters_[count - 1].after == LineBreak::Forced) lines.push_back({count, count, 0});
    return lines;
}

// Takes at least one cluster, however narrow the limit.
ShapedText::Line ShapedText::NextLine(size_t first, double limit) const {
    // Equal to `first` as long as no place to break has been found.
    size_t lastBreak = first;
    for (size_t i = first;; ++i) {
        const Cluster& cluster = clusters_[i];
        const double width = clusters_[i + 1].x - clusters_[first].x;
        // Spaces may hang over the limit. With a limit of 5 and clusters 1 em wide, "ab cd ef"
        // runs on through the second space and breaks before "e". Without an allowed break, the
        // line ends before the cluster that overflows.
        if (width > limit && !cluster.space && i > first) return WrappedLine(first, lastBreak > first ? lastBreak : i);
        if (cluster.after == LineBreak::Forced || i + 1 == ClusterCount()) {
            return width > limit ? WrappedLine(first, i + 1) : Line{first, i + 1, width};
        }
        if (cluster.after == LineBreak::Allowed) lastBreak = i + 1;
    }
}

ShapedText::Line ShapedText::WrappedLine(size_t first, size_t end) const {
    // Only the width leaves out trailing spaces; `end` still covers them, so the next line starts
    // after them. A line of nothing but spaces gets width 0.
    size_t inkEnd = end;
    while (inkEnd > first && clusters_[inkEnd - 1].space) --inkEnd;
    return {first, end, clusters_[inkEnd].x - clusters_[first].x};
}

}  // namespace reelpath
