// The desktop edition's settings screen: full screen or a window of one of three sizes, the characters' voice, the
// master, interface-sound and music volumes with their switches, and the language. The window changes at once on
// full screen, and on apply for a window size; everything else as on the phone's settings screen.
#pragma once

#include "core/form/UGuiForm.h"
#include "engine/system/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "frontend/settings/SetUpRules.h"
#include "frontend/settings/SettingActions.h"

namespace reelpath {

class SetUpForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<SetUpForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float, float) override;

    void OnClickReturn();
    void OnReturnPointEnter();
    void OnReturnPointExit();
    void OnToggleFullValueChanged(bool on);
    void OnToggleWindowValueChanged(bool on);
    void OnClickLeft();
    void OnClickRight();
    void OnClickApply();
    void OnToggleManSoundOpenValueChanged(bool on);
    void OnToggleManSoundCloseValueChanged(bool on);
    void OnMasterVloumeValueChanged(bool on) { OnChannelToggled(on, SettingRules::SettingKind::Types_video); }
    void OnMasterVolumeSliderChanged(float value) { SettingActions::SetVolume(SettingActions::Channel::Video, value); }
    void OnSoundEffectsValueChanged(bool on) { OnChannelToggled(on, SettingRules::SettingKind::Types_sound); }
    void OnSoundEffectsSliderChanged(float value) {
        SettingActions::SetVolume(SettingActions::Channel::UISound, value);
    }
    void OnBgmValueChanged(bool on) { OnChannelToggled(on, SettingRules::SettingKind::Types_music); }
    void OnBgmSliderChanged(float value) { SettingActions::SetVolume(SettingActions::Channel::Music, value); }
    // Click, knob and slider, and the channel's mute.
    void OnChannelToggled(bool on, SettingRules::SettingKind kind);
    void OnCNValueChanged(bool on) { OnLanguageValueChanged(on, Language::ChineseSimplified); }
    void OnTCValueChanged(bool on) { OnLanguageValueChanged(on, Language::ChineseTraditional); }
    void OnENValueChanged(bool on) { OnLanguageValueChanged(on, Language::English); }
    void OnJPNValueChanged(bool on) { OnLanguageValueChanged(on, Language::Japanese); }
    void OnKRNValueChanged(bool on) { OnLanguageValueChanged(on, Language::Korean); }
    void OnLanguageValueChanged(bool on, Language language);
    void PlayHoverSound() { PlayUISound(UISound::Hover); }

    void SetFullScreen();
    void SetWindowScreen();
    void ShowResolution(int index);
    void SetState(bool on, SettingRules::SettingKind kind);
    void SetManSound(bool on);
    void SetReturnAlpha(float alpha);

    Ref<Button> btn_return;
    Ref<Toggle> toggle_full;
    Ref<Label> fullText;
    Ref<Toggle> toggle_window;
    Ref<Label> windowText;
    Ref<SceneObject> resolutionObj;
    Ref<Label> resolutionText;
    Ref<Button> btnLeft;
    Ref<Button> btnRight;
    Ref<Button> btnApply;
    Ref<Toggle> toggle_mansound_open;
    Ref<Label> openText;
    Ref<Toggle> toggle_mansound_close;
    Ref<Label> closeText;
    Ref<Toggle> toggle_mastervolume;
    Ref<SceneObject> mastvolumeIcon;
    Ref<Slider> slider_mastervolume;
    Ref<Toggle> toggle_soundeffects;
    Ref<SceneObject> soundeffectsIcon;
    Ref<Slider> slider_soundeffects;
    Ref<Toggle> toggle_bgm;
    Ref<SceneObject> bgmIcon;
    Ref<Slider> slider_bgm;
    Ref<Toggle> toggle_CN;
    Ref<Toggle> toggle_TC;
    Ref<Toggle> toggle_EN;
    Ref<Toggle> toggle_JPN;
    Ref<Toggle> toggle_KRN;

    static constexpr const auto& resolutionList = SetUpRules::kResolutionList;
    int resolutionIdx = -1;

    // The display choices' handlers, attached by each opening once it has set their states.
    Subscription fullChanged_;
    Subscription windowChanged_;
};

}  // namespace reelpath
