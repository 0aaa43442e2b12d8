// Base of the dialogs whose message stands in their layout and whose one button ends the present run.
#pragma once

#include "core/form/HoverLook.h"
#include "core/form/UGuiForm.h"

namespace reelpath {

class NoticeForm : public UGuiForm {
public:
    template <class Form>
    static void Describe(LayoutTypeBuilder<Form>& type) {
        type.Handler("OnClickClose", &NoticeForm::OnClickClose)
            .Handler("OnConfirmHover", &NoticeForm::OnConfirmHover)
            .Handler("OnConfirmHovereExit", &NoticeForm::OnConfirmHovereExit);
    }

protected:
    virtual void OnClickClose() = 0;

private:
    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        confirm_ = HoverLook(Find("Background/ButtonConfirm"));
    }

    void OnOpen(const UserData&) override { confirm_.SetHovered(false); }

    void OnConfirmHover() {
        PlayUISound(UISound::Hover);
        confirm_.SetHovered(true);
    }

    void OnConfirmHovereExit() { confirm_.SetHovered(false); }

    HoverLook confirm_;
};

}  // namespace reelpath
