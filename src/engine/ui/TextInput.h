// A one-line text field with caret, selection, clipboard and input methods. Tab moves on to the next field.
#pragma once

#include <string>

#include "engine/system/Signal.h"
#include "engine/text/TextEditor.h"
#include "engine/ui/Control.h"

namespace reelpath {

class Label;

class TextInput : public Control {
public:
    std::string Text() const;
    void SetText(std::string_view text) { AfterEdit(editor_.SetText(text)); }

    // Shows dots, and never gives its text to the clipboard.
    void SetPassword(bool password);
    void SetLimit(int characters) { editor_.SetLimit(std::max(characters, 0)); }

    // The layout's parts. The label, caret and selection stretch from, or hang on, the left edge of one masked parent.
    Ref<Label> label;
    Ref<SceneObject> caret;
    Ref<SceneObject> selection;
    // Shown while the field is empty.
    Ref<SceneObject> placeholder;
    // Shown while the field has the keyboard.
    Ref<SceneObject> highlight;

    Signal<const std::string&> onValueChanged;
    // Return was pressed.
    Signal<> onSubmit;

private:
    bool TakesDrags() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnKey(const KeyPress& press) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    void OnFocusLost() override { OnComposition({}); }
    void OnEnable() override { Refresh(); }
    void Update() override;

    bool HasFocus() const;
    void OnShortcut(Key key);
    void FocusNeighbour(int direction);
    size_t CharacterAt(Vec2 pixel) const;
    void AfterEdit(bool changed);
    void Refresh();

    TextEditor editor_;
    std::u32string composition_;
    bool password_ = false;
    // How far the text is moved to the left to keep the caret in view.
    float scroll_ = 0;
    double lastEdit_ = 0;
};

}  // namespace reelpath
