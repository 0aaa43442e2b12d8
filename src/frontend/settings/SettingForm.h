// The settings screen: the characters' voice, the volume and mute of the video, the interface sounds and the music,
// and the language. Every change takes effect and is saved at once. It also opens the privacy page and the credits.
#pragma once

#include "core/form/UGuiForm.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "frontend/settings/SettingActions.h"
#include "net/AwaitedCalls.h"

namespace reelpath {

class SettingForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<SettingForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float, float) override;

    void OnClicked_Close();
    void OnToggleValueChanged_Man(bool on);
    void OnToggleValueChanged_Video(bool on) { OnChannelToggled(on, SettingRules::SettingKind::Types_video); }
    void OnToggleValueChanged_Sound(bool on) { OnChannelToggled(on, SettingRules::SettingKind::Types_sound); }
    void OnToggleValueChanged_Music(bool on) { OnChannelToggled(on, SettingRules::SettingKind::Types_music); }
    void OnSliderValueChanged_Video(float value) { SettingActions::SetVolume(SettingActions::Channel::Video, value); }
    void OnSliderValueChanged_Sound(float value) { SettingActions::SetVolume(SettingActions::Channel::UISound, value); }
    void OnSliderValueChanged_Music(float value) { SettingActions::SetVolume(SettingActions::Channel::Music, value); }
    // Click, knob and slider, and the channel's mute.
    void OnChannelToggled(bool on, SettingRules::SettingKind kind);
    void OnCNValueChanged(bool on) { OnLanguageValueChanged(on, Language::ChineseSimplified); }
    void OnTCValueChanged(bool on) { OnLanguageValueChanged(on, Language::ChineseTraditional); }
    void OnENValueChanged(bool on) { OnLanguageValueChanged(on, Language::English); }
    void OnJPNValueChanged(bool on) { OnLanguageValueChanged(on, Language::Japanese); }
    void OnKRNValueChanged(bool on) { OnLanguageValueChanged(on, Language::Korean); }
    void OnLanguageValueChanged(bool on, Language language);
    void OnClickedPrivacy();
    void OnClicked_Dev();
    void PlayHoverSound() { PlayUISound(UISound::Hover); }

    void SetState(bool on, SettingRules::SettingKind kind);
    void SetLanguage(Language language);

    Ref<Toggle> toggle_video;
    Ref<Slider> slider_video;
    Ref<Toggle> toggle_sound;
    Ref<Slider> slider_sound;
    Ref<Toggle> toggle_music;
    Ref<Slider> slider_music;
    Ref<Toggle> toggle_man;
    // The voice switch's report, during which the switch takes no press.
    AwaitedCalls waiting_;
    // In the order of SettingRules::kLanguageChoices.
    std::array<Ref<Toggle>, 5> languageToggles_;
    Ref<Button> btn_privacy;
    Ref<Button> btn_dev;
};

}  // namespace reelpath
