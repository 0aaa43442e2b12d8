/*
 * Edits a text without control characters, using a caret and an anchor with the selection between
 * them. Insertions and deletions all end in Replace, which keeps the limit, sets the caret and
 * tells whether the text changed. Positions count UTF-32 characters, not bytes.
 */
#include "engine/text/TextEditor.h"

#include "engine/text/Utf8.h"

namespace reelpath {
namespace {

std::u32string Printable(std::string_view text) {
    std::u32string characters = ToUtf32(text);
    std::erase_if(characters, IsControlCharacter);
    return characters;
}

}  // namespace

bool TextEditor::SetText(std::string_view text) {
    return Replace(0, text_.size(), Printable(text));
}

bool TextEditor::Insert(std::string_view text) {
    const std::u32string characters = Printable(text);
    // Pasting an empty clipboard must not wipe the selection.
    return !characters.empty() && Replace(SelectionStart(), SelectionEnd(), characters);
}

bool TextEditor::Backspace() {
    // With nothing selected, selects the character to the left and removes that. At the start the
    // selection stays empty, and the result is false.
    if (anchor_ == caret_) Step(-1, true);
    return Replace(SelectionStart(), SelectionEnd(), {});
}

bool TextEditor::Delete() {
    if (anchor_ == caret_) Step(1, true);
    return Replace(SelectionStart(), SelectionEnd(), {});
}

void TextEditor::MoveTo(size_t position, bool select) {
    caret_ = std::min(position, text_.size());
    if (!select) anchor_ = caret_;
}

void TextEditor::Step(int direction, bool select) {
    if (direction == 0) return;
    if (!select && anchor_ != caret_) {
        // With 2 to 5 selected, a step left goes to 2 and a step right to 5, wherever the caret
        // was.
        MoveTo(direction < 0 ? SelectionStart() : SelectionEnd(), false);
    } else if (direction > 0) {
        MoveTo(caret_ + 1, select);
    } else if (caret_ > 0) {
        // At 0 the subtraction would wrap around and MoveTo would jump to the end, hence the
        // check.
        MoveTo(caret_ - 1, select);
    }
}

void TextEditor::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

std::string TextEditor::Selection() const {
    return ToUtf8(text_.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditor::SetLimit(size_t limit) {
    limit_ = limit;
    if (text_.size() > limit) text_.resize(limit);
    caret_ = std::min(caret_, limit);
    anchor_ = std::min(anchor_, limit);
}

bool TextEditor::Replace(size_t start, size_t end, std::u32string_view replacement) {
    const size_t removed = end - start;
    // The text never exceeds the limit, so this cannot wrap. With a limit of 10, a text of 8 and 3
    // of them selected, 5 characters fit and the rest is cut off.
    replacement = replacement.substr(0, limit_ - (text_.size() - removed));
    // Compared before the text is overwritten. Replacing a selection with the same characters
    // gives false, though the caret still moves.
    const bool changed = std::u32string_view(text_).substr(start, removed) != replacement;
    text_.replace(start, removed, replacement);
    MoveTo(start + replacement.size(), false);
    return changed;
}

}  // namespace reelpath
