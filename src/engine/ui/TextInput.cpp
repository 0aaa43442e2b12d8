/*
 * Turns pointer, key and input-method events into changes of the editor's text, caret and
 * selection. AfterEdit then restarts the caret's blinking, has Refresh rebuild the visible parts
 * from the editor, composition, password flag and focus, and reports changed text last. The
 * composition is shown in the label but stays out of the editor; OnText drops it and inserts the
 * final text.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/system/Clock.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace reelpath {
namespace {

constexpr double kBlinkPeriod = 1.1;
constexpr float kCaretRoom = 4;

}  // namespace

std::string TextInput::Text() const {
    return ToUtf8(editor_.Text());
}

void TextInput::SetPassword(bool password) {
    password_ = password;
    Refresh();
}

bool TextInput::HasFocus() const {
    return Input::Get().Focus() == this;
}

// The label itself is shifted by scroll_, so a point local to it already accounts for the
// scrolling.
size_t TextInput::CharacterAt(Vec2 pixel) const {
    const RectTransform& line = label->Rect();
    return label->Shaped().CharacterAt(label->FontSize(), LocalPoint(line, pixel).x - line.LocalBox().min.x);
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // Focus comes first, since Refresh shows the caret and selection for a focused field alone.
    Input::Get().SetFocus(*this);
    editor_.MoveTo(CharacterAt(event.position), false);
    AfterEdit(false);
}

void TextInput::OnDrag(const PointerEvent& event) {
    editor_.MoveTo(CharacterAt(event.position), true);
    AfterEdit(false);
}

void TextInput::OnKey(const KeyPress& press) {
    if (!composition_.empty()) return;  // the keys belong to the input method
    if (press.control) return OnShortcut(press.key);
    switch (press.key) {
        case Key::Backspace: return AfterEdit(editor_.Backspace());
        case Key::Delete: return AfterEdit(editor_.Delete());
        case Key::Return: return onSubmit.Emit();
        case Key::Tab: return FocusNeighbour(press.shift ? -1 : 1);
        case Key::Left: editor_.Step(-1, press.shift); break;
        case Key::Right: editor_.Step(1, press.shift); break;
        case Key::Home: editor_.MoveTo(0, press.shift); break;
        case Key::End: editor_.MoveTo(editor_.Text().size(), press.shift); break;
        default: return;
    }
    AfterEdit(false);
}

void TextInput::OnShortcut(Key key) {
    bool changed = false;
    if (key == Key::A) editor_.SelectAll();
    if (key == Key::V) changed = editor_.Insert(Input::Get().Clipboard());
    // For a password neither copy nor cut does anything, so a cut does not delete text that was
    // not copied.
    if ((key == Key::C || key == Key::X) && !password_ && !editor_.Selection().empty()) {
        Input::Get().SetClipboard(editor_.Selection());
        changed = key == Key::X && editor_.Delete();
    }
    AfterEdit(changed);
}

void TextInput::OnText(std::string_view text) {
    // Cleared first, or Refresh would show the composed text beside the inserted one.
    composition_.clear();
    AfterEdit(editor_.Insert(text));
}

void TextInput::OnComposition(std::string_view text) {
    composition_ = ToUtf32(text);
    AfterEdit(false);
}

void TextInput::FocusNeighbour(int direction) {
    std::vector<TextInput*> fields = Object().GetInParents<Canvas>()->Object().GetAllInTree<TextInput>();
    // This field stays in the list even when it is not interactable, so the search below finds it.
    std::erase_if(fields,
                  [&](auto* field) { return field != this && !(field->IsRunning() && field->IsInteractable()); });
    const size_t own = std::ranges::find(fields, this) - fields.begin();
    // Adding the size lets -1 wrap round: from 0 among 3 fields it gives 2. A lone field comes
    // back to itself.
    TextInput& next = *fields[(own + fields.size() + direction) % fields.size()];
    Input::Get().SetFocus(next);
    next.editor_.SelectAll();
    next.AfterEdit(false);
}

void TextInput::AfterEdit(bool changed) {
    lastEdit_ = Clock::Get().UnscaledTime();
    Refresh();
    if (changed) onValueChanged.Emit(Text());
}

void TextInput::Refresh() {
    if (!label) return;
    std::u32string shown = editor_.Text();
    shown.insert(editor_.Caret(), composition_);
    // One dot per character keeps the caret and selection indices valid for the label.
    if (password_) std::ranges::fill(shown, U'•');
    label->SetText(ToUtf8(shown));

    const auto xOf = [&](size_t character) { return label->Shaped().CaretX(label->FontSize(), character); };
    const bool focused = HasFocus();
    const float caretX = xOf(editor_.Caret() + composition_.size());
    // Not below 0, as std::clamp needs its lower bound, caretX - room, to be no more than caretX.
    const float room = std::max(label->Rect().Width() - kCaretRoom, 0.f);
    // Closes the gap that a deletion leaves at the right: with room 200 and text 500 wide, a
    // scroll of 350 falls to 300.
    scroll_ = std::min(scroll_, xOf(shown.size()) - room);
    scroll_ = focused ? std::max(std::clamp(scroll_, caretX - room, caretX), 0.f) : 0;
    label->Rect().SetAnchoredPosition({-scroll_, 0});

    if (placeholder) placeholder->SetActive(shown.empty());
    if (highlight) highlight->SetActive(focused);
    if (caret) {
        caret->SetActive(focused);
        caret->Rect().SetAnchoredPosition({caretX - scroll_, 0});
    }
    if (selection) {
        const float start = xOf(editor_.SelectionStart());
        // The editor's indices do not count the composition in the label, so the selection is
        // hidden meanwhile.
        selection->SetActive(focused && composition_.empty());
        selection->Rect().SetAnchoredPosition({start - scroll_, 0});
        selection->Rect().SetWidth(xOf(editor_.SelectionEnd()) - start);
    }
}

void TextInput::Update() {
    if (!caret || !HasFocus()) return;
    // Visible for the first 0.55 seconds of each period, counted from the last edit or caret move,
    // so it does not vanish during steady typing.
    caret->SetActive(std::fmod(Clock::Get().UnscaledTime() - lastEdit_, kBlinkPeriod) < kBlinkPeriod / 2);
}

}  // namespace reelpath
