// Asks whether to spend roses on a titbit, and buys it from the server. It is opened with the titbit's id; after a
// purchase it tells the titbits page, through TitbitUnlockEventArgs, to draw the card again.
#pragma once

#include <optional>

#include "core/content/CollectionRows.h"
#include "core/form/HoverLook.h"
#include "core/form/UGuiForm.h"
#include "engine/ui/Label.h"

namespace reelpath {

class TitbitsTipsForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<TitbitsTipsForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float, float) override;

    void OnClickConfirm();
    void OnClickCancel();
    void OnClickClose();
    void OnConfirmHover() { confirm_.SetHovered(true); }
    void OnConfirmHovereExit() { confirm_.SetHovered(false); }
    void OnCancelHover() { cancel_.SetHovered(true); }
    void OnCancelHovereExit() { cancel_.SetHovered(false); }
    void PlayHoverSound() { PlayUISound(UISound::Hover); }

    Ref<Label> numText;
    HoverLook confirm_;
    HoverLook cancel_;
    int titbitsId = 0;
    std::optional<DRTitbits> titbitsCfg;
    // One purchase at a time: a second click while the server answers would spend the roses twice. Kept across
    // openings, for the answer comes whether or not the dialog is still open for it.
    bool unlocking_ = false;
};

}  // namespace reelpath
