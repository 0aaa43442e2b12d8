/*
 * Splits a label's text into plain characters and the spans that colour them. ParseMarkup walks
 * the text once, carrying the current look, and adds a span with the whole look after each tag it
 * knows. SpanAt later finds the look of a character.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>

#include "engine/system/Parse.h"
#include "engine/text/Utf8.h"

namespace reelpath {
namespace {

constexpr std::string_view kColorTag = "<color=";
constexpr std::string_view kAlphaTag = "<alpha=#";
constexpr size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();

// From "<" to ">" at the text's start, or empty. The bounded search keeps a text full of "<" linear.
std::string_view LeadingTag(std::string_view text) {
    if (!text.starts_with('<')) return {};
    const size_t close = text.substr(0, kLongestTag).find('>');
    return close == text.npos ? std::string_view() : text.substr(0, close + 1);
}

// Drops the opening and the final ">", so "<alpha=#80>" gives "80". A tag that LeadingTag returned
// ends with ">", so the length cannot fall below zero.
std::string_view ValueOf(std::string_view tag, std::string_view opening) {
    return tag.starts_with(opening) ? tag.substr(opening.size(), tag.size() - opening.size() - 1) : std::string_view();
}

std::optional<Color> ColorOf(std::string_view tag) {
    const std::string_view value = ValueOf(tag, kColorTag);
    return value == "red" ? Color{1, 0, 0, 1} : ParseColor(value);
}

std::optional<float> AlphaOf(std::string_view tag) {
    const std::string_view value = ValueOf(tag, kAlphaTag);
    const char* end = value.data() + value.size();
    unsigned byte = 0;
    // Parsing stops at the first character that is no hex digit, so "8g" fails the test of the
    // end. "80" gives 128 / 255, about 0.5.
    if (value.size() != 2 || std::from_chars(value.data(), end, byte, 16).ptr != end) return std::nullopt;
    return byte / 255.f;
}

}  // namespace

MarkupSpan MarkedText::SpanAt(size_t character) const {
    // Finds the first span that starts after the character; the one before it applies. Of several
    // spans with the same start the last wins, and it holds what the earlier ones set.
    const auto next = std::ranges::upper_bound(spans, character, {}, &MarkupSpan::start);
    return next == spans.begin() ? MarkupSpan() : next[-1];
}

MarkedText ParseMarkup(std::string_view text) {
    MarkedText marked;
    MarkupSpan span;
    std::vector<std::optional<Color>> outerColors;
    for (size_t offset = 0; offset < text.size();) {
        const std::string_view tag = LeadingTag(text.substr(offset));
        if (const auto color = ColorOf(tag)) {
            // Also remembers "no colour", so the outermost closing tag returns to it. Alpha is not
            // stacked and outlives </color>.
            outerColors.push_back(span.color);
            span.color = color;
        } else if (tag == "</color>" && !outerColors.empty()) {
            span.color = outerColors.back();
            outerColors.pop_back();
        } else if (const auto alpha = AlphaOf(tag)) {
            span.alpha = alpha;
        } else {
            // Text, unknown tags and a </color> with nothing to close all come here, one character
            // at a time. Decoding moves the offset itself.
            marked.characters += DecodeUtf8(text, offset);
            continue;
        }
        offset += tag.size();
        // Counts characters without tags: "<color=red>a<color=#00FF00>b</color>c" gives red at 0,
        // green at 1 and red again at 2.
        span.start = marked.characters.size();
        marked.spans.push_back(span);
    }
    return marked;
}

}  // namespace reelpath
