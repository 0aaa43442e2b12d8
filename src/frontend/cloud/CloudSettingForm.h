// The settings screen of the cloud-gaming edition, where the service's own client looks after the sound and the
// picture: one volume for everything, the service's page and the credits. Every change is saved at once.
#pragma once

#include "core/form/UGuiForm.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace reelpath {

class CloudSettingForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<CloudSettingForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float, float) override;

    void OnClicked_Close();
    void OnClicked_Privacy();
    void OnClicked_Dev();
    void OnSliderValueChanged_Video(float value);
    void PlayHoverSound() { PlayUISound(UISound::Hover); }

    Ref<Button> btn_close;
    Ref<Button> btn_privacy;
    Ref<Button> btn_dev;
    Ref<Slider> slider_video;
};

}  // namespace reelpath
