// Reveals a label's text a line at a time: each line fades in from faint to nearly solid through the label's alpha
// tags, and the next one starts a fixed time after it. The label reads markup, but only the tags written here: a
// "<" in the text itself is shown as it stands.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTypes.h"

namespace reelpath {

class LineByLineDisplay : public Component {
public:
    // Alpha bytes of a line as its fade starts and ends.
    static constexpr int kFirstAlpha = 0x33;
    static constexpr int kLastAlpha = 0xBF;

    static void Describe(LayoutTypeBuilder<LineByLineDisplay>& type);

    // One line as the label shows it at that alpha byte, with its line break.
    static std::string LineAt(int alpha, std::string_view line);
    // The text with every "<" kept from starting a tag, however it looks otherwise.
    static std::string Literal(std::string_view text);

    // Stops a reveal under way and empties the label, ready for `text`.
    void ResetValue(const std::string& text);
    void Display();

    // Seconds between the starts of two lines, and of one line's fade.
    float delayBetweenLines = 1;
    float fadeTime = 1;
    Ref<Label> textComponent;
    std::vector<std::string> lines;
    // Once, as the last line starts to fade in.
    std::function<void()> OnLineEnd;

private:
    Routine Reveal();
    void Stop();

    RoutineHandle reveal_;
    Tween fade_;
};

}  // namespace reelpath
