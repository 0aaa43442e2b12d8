// The text, caret and selection of a one-line input. Positions count code points.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace reelpath {

class TextEditor {
public:
    static constexpr size_t kDefaultLimit = 256;

    const std::u32string& Text() const { return text_; }

    // These four tell whether the text changed. New text loses its control characters and line breaks, and is cut to
    // the limit.
    bool SetText(std::string_view text);
    bool Insert(std::string_view text);
    bool Backspace();
    bool Delete();

    void MoveTo(size_t position, bool select);

    // One character to the left (below 0) or right. Without `select`, a selection shrinks to its end on that side.
    void Step(int direction, bool select);
    void SelectAll();

    size_t Caret() const { return caret_; }
    size_t SelectionStart() const { return std::min(anchor_, caret_); }
    size_t SelectionEnd() const { return std::max(anchor_, caret_); }
    std::string Selection() const;

    // Cuts a text that is already longer.
    void SetLimit(size_t limit);

private:
    bool Replace(size_t start, size_t end, std::u32string_view replacement);

    std::u32string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;  // the selection's other end
    size_t limit_ = kDefaultLimit;
};

}  // namespace reelpath
