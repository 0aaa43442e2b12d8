// The shared dialog: a message with one or two buttons, and the choice not to be asked again before quitting.
// It is opened with DialogParams.
#pragma once

#include "core/dialog/DialogParams.h"
#include "core/form/HoverLook.h"
#include "core/form/UGuiForm.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace reelpath {

class DialogForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<DialogForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float, float) override;

    void RefreshBtnGroup();
    void Answer(DialogParams::Action action);

    void OnConfirmClick() { Answer(_dialogParams.OnClickConfirm); }
    void OnCancelClick() { Answer(_dialogParams.OnClickCancel); }
    void OnClickClose();
    void OnToggleValueChanged(bool value);
    void OnConfirmHover() { confirm_.SetHovered(true); }
    void OnConfirmHovereExit() { confirm_.SetHovered(false); }
    void OnCancelHover() { cancel_.SetHovered(true); }
    void OnCancelHovereExit() { cancel_.SetHovered(false); }

    Ref<Label> _messageText;
    Ref<SceneObject> _curShowBtnGroup;
    Ref<Toggle> _toggle;
    HoverLook confirm_;
    HoverLook cancel_;
    DialogParams _dialogParams;
};

}  // namespace reelpath
