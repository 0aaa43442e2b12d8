/*
 * Handles the few controls of the cloud edition's settings: the slider sets all volumes through
 * SettingActions, and the buttons close the form, open the service's page or play the credits.
 * OnInit connects no callbacks itself; clicks and slider moves arrive through the handler names
 * given in Describe. OnOpen brings the slider into line with the current volume.
 */
#include "frontend/cloud/CloudSettingForm.h"

#include "core/BaseConfigComponent.h"
#include "core/Const.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "engine/input/Input.h"
#include "frontend/settings/SettingActions.h"
#include "media/PlayVideoClass.h"

namespace reelpath {

void CloudSettingForm::Describe(LayoutTypeBuilder<CloudSettingForm>& type) {
    // The layout refers to the methods by these names, so a renaming must be made in both.
    type.Handler("OnClicked_Close", &CloudSettingForm::OnClicked_Close)
        .Handler("OnClicked_Privacy", &CloudSettingForm::OnClicked_Privacy)
        .Handler("OnClicked_Dev", &CloudSettingForm::OnClicked_Dev)
        .Handler("OnSliderValueChanged_Video", &CloudSettingForm::OnSliderValueChanged_Video)
        .Handler("PlayHoverSound", &CloudSettingForm::PlayHoverSound);
}

void CloudSettingForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    btn_close = Find<Button>("Root/Btn_close");
    btn_privacy = Find<Button>("Root/btn_privacy");
    btn_dev = Find<Button>("Root/btn_dev");
    slider_video = Find<Slider>("Root/Slider_video");
}

void CloudSettingForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    // The one slider sets every channel alike, so the sound group "Sound" speaks for them all.
    slider_video->SetValue(SoundExtension::GetVolume(SoundGroupName::Sound));
}

void CloudSettingForm::OnUpdate(float, float) {
    // Escape goes through the button's handler, so it closes with the same click sound.
    if (Input::Get().TakeKey(Key::Escape)) OnClicked_Close();
}

void CloudSettingForm::OnClicked_Close() {
    PlayUISound(UISound::Click);
    Close();
}

void CloudSettingForm::OnClicked_Privacy() {
    // The form closes first, so it is not left open behind the page.
    Close();
    PlayUISound(UISound::Click);
    SettingActions::OpenBuildPage(BuildSettings::CloudLinkUrl, Const::BuildConfigKey::CloudLinkUrl);
}

void CloudSettingForm::OnClicked_Dev() {
    Close();
    PlayUISound(UISound::Click);
    UIExtension::OpenUIForm(UIFormId::PlayVideoForm, PlayVideoClass{v1::RESOURCE_TYPE_TITBIT, "END"});
}

void CloudSettingForm::OnSliderValueChanged_Video(float value) {
    SettingActions::SetEveryVolume(value);
}

}  // namespace reelpath
