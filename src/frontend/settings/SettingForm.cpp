/*
 * Shows the stored settings on switches, sliders and language choices, and hands each change to
 * SettingActions. OnInit finds the controls and puts the voice switch under a guard, OnOpen fills
 * them from the stored values, and the handlers registered in Describe answer the player. Both the
 * opening and the handlers go through SetState, which keeps a switch's knob and slider in step
 * with it.
 */
#include "frontend/settings/SettingForm.h"

#include "core/BaseConfigComponent.h"
#include "core/Const.h"
#include "core/GameManager.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/LocalizationComponent.h"
#include "frontend/settings/SettingActions.h"
#include "media/PlayVideoClass.h"

namespace reelpath {
namespace {

using SettingActions::Channel;
using SettingRules::SettingKind;

// OnInit takes one path for each entry of languageToggles_, and OnOpen picks an entry by the index
// from LanguageChoice. The order here must therefore match those indices, and the paths must not
// be fewer than the toggles.
constexpr const char* kLanguageTogglePaths[] = {
    "Root/ToggleGroup_Language/Toggle_CN", "Root/ToggleGroup_Language/Toggle_TC", "Root/ToggleGroup_Language/Toggle_EN",
    "Root/ToggleGroup_Language/Toggle_JPN", "Root/ToggleGroup_Language/Toggle_KRN"};

// Ties the guard set in OnInit to the hold taken in OnToggleValueChanged_Man; both have to use the
// same key.
constexpr std::string_view kVoiceSwitch = "voice-switch";

}  // namespace

void SettingForm::Describe(LayoutTypeBuilder<SettingForm>& type) {
    type.Handler("OnClicked_Close", &SettingForm::OnClicked_Close)
        .Handler("OnToggleValueChanged_Man", &SettingForm::OnToggleValueChanged_Man)
        .Handler("OnToggleValueChanged_Video", &SettingForm::OnToggleValueChanged_Video)
        .Handler("OnToggleValueChanged_Sound", &SettingForm::OnToggleValueChanged_Sound)
        .Handler("OnToggleValueChanged_Music", &SettingForm::OnToggleValueChanged_Music)
        .Handler("OnSliderValueChanged_Video", &SettingForm::OnSliderValueChanged_Video)
        .Handler("OnSliderValueChanged_Sound", &SettingForm::OnSliderValueChanged_Sound)
        .Handler("OnSliderValueChanged_Music", &SettingForm::OnSliderValueChanged_Music)
        .Handler("OnCNValueChanged", &SettingForm::OnCNValueChanged)
        .Handler("OnTCValueChanged", &SettingForm::OnTCValueChanged)
        .Handler("OnENValueChanged", &SettingForm::OnENValueChanged)
        .Handler("OnJPNValueChanged", &SettingForm::OnJPNValueChanged)
        .Handler("OnKRNValueChanged", &SettingForm::OnKRNValueChanged)
        .Handler("OnClickedPrivacy", &SettingForm::OnClickedPrivacy)
        .Handler("OnClicked_Dev", &SettingForm::OnClicked_Dev)
        .Handler("PlayHoverSound", &SettingForm::PlayHoverSound);
}

void SettingForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    toggle_video = Find<Toggle>("Root/Toggle_video");
    slider_video = Find<Slider>("Root/Slider_video");
    toggle_sound = Find<Toggle>("Root/Toggle_sound");
    slider_sound = Find<Slider>("Root/Slider_sound");
    toggle_music = Find<Toggle>("Root/Toggle_music");
    slider_music = Find<Slider>("Root/Slider_music");
    toggle_man = Find<Toggle>("Root/Toggle_man");
    for (size_t i = 0; i < languageToggles_.size(); ++i) languageToggles_[i] = Find<Toggle>(kLanguageTogglePaths[i]);
    btn_privacy = Find<Button>("Root/btn_privacy");
    btn_dev = Find<Button>("Root/btn_dev");
    // The guard takes the toggle itself, so this has to come after the lookup above.
    waiting_.Guard(*toggle_man, kVoiceSwitch);
    waiting_.ShowMarkOn(Object());
}

void SettingForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    // Setting a control runs its handler only when its state changes, and only the handlers place the knobs: the
    // knobs are placed here too, so that each shows the stored value even where the layout already agreed with it.
    toggle_man->SetOn(SoundExtension::IsManSoundOpen());
    // The voice is one switch with a knob on this screen, so it needs SetState like the channels,
    // but has no volume to show.
    SetState(toggle_man->IsOn(), SettingKind::Types_man);

    for (const auto& [kind, channel, toggle, slider] :
         {std::tuple{SettingKind::Types_video, Channel::Video, toggle_video, slider_video},
          std::tuple{SettingKind::Types_sound, Channel::UISound, toggle_sound, slider_sound},
          std::tuple{SettingKind::Types_music, Channel::Music, toggle_music, slider_music}}) {
        toggle->SetOn(SettingActions::IsOn(channel));
        slider->SetValue(SettingActions::Volume(channel));
        // The state is read back from the switch once it is set, so the knob and the slider follow
        // what the switch really shows.
        SetState(toggle->IsOn(), kind);
    }

    if (const auto choice = SettingRules::LanguageChoice(GameManager::Localization().GetLanguage()))
        languageToggles_[*choice]->SetOn(true);
}

void SettingForm::OnUpdate(float, float) {
    if (Input::Get().TakeKey(Key::Escape)) OnClicked_Close();
}

void SettingForm::OnClicked_Close() {
    PlayUISound(UISound::Click);
    Close();
}

void SettingForm::OnToggleValueChanged_Man(bool on) {
    PlayUISound(UISound::Click);
    // A named local, so that the hold lasts until the method returns and covers the report that
    // SetManSound sends. An unnamed temporary would end before that call.
    const AwaitedCalls::Scope reporting(waiting_.Hold(kVoiceSwitch));
    SettingActions::SetManSound(on);
    SetState(on, SettingKind::Types_man);
}

// Only for kinds with a channel: ChannelOf gives none for Types_man, and dereferencing that would
// be undefined. The voice has its own handler for this reason.
void SettingForm::OnChannelToggled(bool on, SettingKind kind) {
    PlayUISound(UISound::Click);
    SetState(on, kind);
    SettingActions::SetOn(*SettingActions::ChannelOf(kind), on);
}

void SettingForm::OnLanguageValueChanged(bool on, Language language) {
    // The toggle that goes off reports as well; without this return it would set the language just
    // left.
    if (!on) return;
    PlayUISound(UISound::Click);
    SetLanguage(language);
}

void SettingForm::SetLanguage(Language language) {
    // Choosing the language already in use gives false, and the labels are left as they are.
    if (SettingActions::SetLanguage(language)) SetLocalizationLanguage(language);
}

// The form is closed whether or not the build has an address; OpenBuildPage then decides between
// the browser and a toast.
void SettingForm::OnClickedPrivacy() {
    Close();
    PlayUISound(UISound::Click);
    SettingActions::OpenBuildPage(BuildSettings::PrivacyUrl, Const::BuildConfigKey::PrivacyUrl);
}

void SettingForm::OnClicked_Dev() {
    Close();
    PlayUISound(UISound::Click);
    UIExtension::OpenUIForm(UIFormId::PlayVideoForm, PlayVideoClass{v1::RESOURCE_TYPE_TITBIT, "END"});
}

// Places the knob of any kind, and for the three channels also locks or frees the slider. The
// toggle must be filled by every case, since it is used unchecked.
void SettingForm::SetState(bool on, SettingKind kind) {
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    switch (kind) {
        case SettingKind::Types_video: toggle = toggle_video.Get(), slider = slider_video.Get(); break;
        case SettingKind::Types_music: toggle = toggle_music.Get(), slider = slider_music.Get(); break;
        case SettingKind::Types_sound: toggle = toggle_sound.Get(), slider = slider_sound.Get(); break;
        // Leaves the slider null, which ends the method once the knob is placed.
        case SettingKind::Types_man: toggle = toggle_man.Get(); break;
    }
    toggle->Object().Find("Icon").Rect().SetAnchoredPosition(SettingRules::KnobPosition(on));
    if (!slider) return;
    slider->SetInteractable(on);
    // The slider's object needs a CanvasGroup, through which a locked slider also gets its own
    // alpha.
    slider->Object().Require<CanvasGroup>().SetAlpha(SettingRules::SliderAlpha(on));
}

}  // namespace reelpath
