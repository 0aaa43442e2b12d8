/*
 * Runs one dialog for many questions. OnInit finds the widgets and connects the toggle and the
 * close button, and OnOpen then fits them to the DialogParams of each request. Confirm and cancel
 * go through Answer with their own action, while the close button and Escape go through it with
 * none and then fire DialogEventArgs. The toggle does not wait for an answer: it is saved as soon
 * as it changes.
 */
#include "core/dialog/DialogForm.h"

#include "core/Const.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/text/LocalizationExtension.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/SettingComponent.h"
#include "framework/event/EventComponent.h"

namespace reelpath {
namespace {

void SetCaption(const SceneObject* button, const std::string& text, int fallbackWord) {
    if (!button) return;
    // A button has one label for each of its two looks, and both need the text, or the caption
    // would change on hover.
    for (const char* label : {"Normal/Label", "Select/Label"}) {
        button->Find<Label>(label).SetText(text.empty() ? LocalizationExtension::LoadLanguage(fallbackWord) : text);
    }
}

}  // namespace

void DialogForm::Describe(LayoutTypeBuilder<DialogForm>& type) {
    type.Handler("OnConfirmClick", &DialogForm::OnConfirmClick)
        .Handler("OnCancelClick", &DialogForm::OnCancelClick)
        .Handler("OnConfirmHover", &DialogForm::OnConfirmHover)
        .Handler("OnConfirmHovereExit", &DialogForm::OnConfirmHovereExit)
        .Handler("OnCancelHover", &DialogForm::OnCancelHover)
        .Handler("OnCancelHovereExit", &DialogForm::OnCancelHovereExit);
}

void DialogForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    confirm_ = HoverLook(Find("Background/ButtonGroup2/ButtonConfirm"));
    cancel_ = HoverLook(Find("Background/ButtonGroup2/ButtonCancel"));
    _messageText = Find<Label>("Background/Message");
    _toggle = Find<Toggle>("Background/Toggle");
    _toggle->onValueChanged.Add([this](bool value) { OnToggleValueChanged(value); });
    Find<Button>("Background/BtnClose").onClick.Add([this] { OnClickClose(); });
}

void DialogForm::OnOpen(const UserData& userData) {
    const auto* request = As<DialogParams>(userData);
    // Without a request the defaults replace those of the last opening, so that no old action can
    // run. Their Mode of 0 shows neither group.
    _dialogParams = request ? *request : DialogParams();

    // Cleared first, since a Mode other than 1 or 2 sets no group below, and RefreshBtnGroup would
    // then work on the last one.
    _curShowBtnGroup = nullptr;
    for (const int mode : {1, 2}) {
        SceneObject& group = Find(fmt::format("Background/ButtonGroup{}", mode));
        group.SetActive(mode == _dialogParams.Mode);
        if (group.IsActive()) _curShowBtnGroup = group;
    }

    const bool doNotAsk = GameManager::Setting().GetBool(Const::PerUser(Const::SettingKey::QuitToggle));
    // Once the player has chosen not to be asked, the toggle is hidden even when the request
    // offers it.
    _toggle->Object().SetActive(_dialogParams.OfferNotToAsk && !doNotAsk);
    _toggle->SetOn(doNotAsk);

    // A click closes the dialog with the pointer still over the button, so the hovered look could
    // otherwise last into the next opening.
    confirm_.SetHovered(false);
    cancel_.SetHovered(false);
    _messageText->SetText(_dialogParams.Message);
    RefreshBtnGroup();
}

void DialogForm::RefreshBtnGroup() {
    if (!_curShowBtnGroup) return;
    // TryFind allows for a group that lacks one of the buttons, which SetCaption then skips.
    SetCaption(_curShowBtnGroup->TryFind("ButtonConfirm"), _dialogParams.ConfirmText, Word::Confirm);
    SetCaption(_curShowBtnGroup->TryFind("ButtonCancel"), _dialogParams.CancelText, Word::Cancel);
}

void DialogForm::OnUpdate(float, float) {
    if (Input::Get().TakeKey(Key::Escape)) OnClickClose();
}

// The dialog closes first, so that the action may open it again.
void DialogForm::Answer(DialogParams::Action action) {
    // The action is a copy: if it opens the dialog again, OnOpen overwrites _dialogParams, and
    // with it the stored function, while the action still runs.
    PlayUISound(UISound::Click);
    Close();
    // An empty std::function throws when called, and closing without an answer passes one.
    if (action) action(_dialogParams.UserData);
}

void DialogForm::OnClickClose() {
    Answer({});
    GameManager::Event().Fire<DialogEventArgs>(*this);
}

void DialogForm::OnToggleValueChanged(bool value) {
    GameManager::Setting().SetBool(Const::PerUser(Const::SettingKey::QuitToggle), value);
    GameManager::Setting().Save();
}

}  // namespace reelpath
