#include "story/LineByLineDisplay.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/anim/Tweens.h"

namespace reelpath {
namespace {

// Invisible and unbreakable: it keeps a "<" from being read as the start of a tag.
constexpr std::string_view kWordJoiner = "\u2060";

}  // namespace

void LineByLineDisplay::Describe(LayoutTypeBuilder<LineByLineDisplay>& type) {
    type.Attribute("delayBetweenLines", &LineByLineDisplay::delayBetweenLines)
        .Attribute("fadeTime", &LineByLineDisplay::fadeTime);
}

std::string LineByLineDisplay::LineAt(int alpha, std::string_view line) {
    return fmt::format("<alpha=#{:02X}>{}\n", alpha, Literal(line));
}

std::string LineByLineDisplay::Literal(std::string_view text) {
    std::string literal;
    literal.reserve(text.size());
    for (const char c : text) {
        literal += c;
        if (c == '<') literal += kWordJoiner;
    }
    return literal;
}

void LineByLineDisplay::ResetValue(const std::string& text) {
    Stop();
    textComponent = Object().Require<Label>();
    lines.clear();
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    textComponent->SetText("");
}

void LineByLineDisplay::Display() {
    Stop();
    reveal_ = StartRoutine(Reveal());
}

void LineByLineDisplay::Stop() {
    reveal_.Stop();
    fade_.Kill();
}

Routine LineByLineDisplay::Reveal() {
    textComponent->SetText("");
    // The lines before the one that fades, as they end. A line that is still fading when the next one starts is
    // finished at once, so that a delay shorter than the fade leaves no line half shown.
    std::string shown;
    for (size_t i = 0; i < lines.size(); ++i) {
        fade_.Kill();
        const std::string oldText = shown;
        const std::string line = lines[i];
        shown += LineAt(kLastAlpha, line);
        textComponent->SetText(oldText + LineAt(kFirstAlpha, line));
        fade_ = TweenValue(Object(), kFirstAlpha, kLastAlpha, fadeTime,
                           [label = textComponent, oldText, line](float alpha) {
                               label->SetText(oldText + LineAt(static_cast<int>(std::lround(alpha)), line));
                           });
        if (i + 1 == lines.size() && OnLineEnd) OnLineEnd();
        co_await Seconds(delayBetweenLines);
    }
}

}  // namespace reelpath
