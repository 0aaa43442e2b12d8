/*
 * Shows the stored display, voice, sound and language choices and carries out the player's
 * changes. OnInit finds the controls, OnOpen sets them from what is stored, and the handlers pass
 * each change to SettingActions, the Preferences or the Window. Whether the game counts as
 * windowed rests on one thing, the presence of the WindowScreen preference, whose value is the
 * size's text. The size on show is followed by resolutionIdx and reaches the window only through
 * SetWindowScreen.
 */
#include "frontend/settings/SetUpForm.h"

#include "core/Const.h"
#include "core/GameManager.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "engine/input/Input.h"
#include "engine/system/Preferences.h"
#include "engine/system/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/LocalizationComponent.h"
#include "frontend/settings/SettingActions.h"

namespace reelpath {
namespace {

using SettingActions::Channel;
using SettingRules::SettingKind;

// The return button's alpha while the pointer is elsewhere. Each opening starts from it, and
// OnReturnPointEnter raises it to 1.
constexpr float kReturnRestAlpha = 0.6f;

void ShowChosen(Label& label, bool chosen) {
    label.SetColor(SetUpRules::ChoiceLabelColor(chosen));
}

}  // namespace

// Registers the handlers under the names by which they are looked up, so a name must not change
// here alone. The two display toggles are absent because OnOpen subscribes their handlers itself.
void SetUpForm::Describe(LayoutTypeBuilder<SetUpForm>& type) {
    type.Handler("OnClickReturn", &SetUpForm::OnClickReturn)
        .Handler("OnReturnPointEnter", &SetUpForm::OnReturnPointEnter)
        .Handler("OnReturnPointExit", &SetUpForm::OnReturnPointExit)
        .Handler("OnClickLeft", &SetUpForm::OnClickLeft)
        .Handler("OnClickRight", &SetUpForm::OnClickRight)
        .Handler("OnClickApply", &SetUpForm::OnClickApply)
        .Handler("OnToggleManSoundOpenValueChanged", &SetUpForm::OnToggleManSoundOpenValueChanged)
        .Handler("OnToggleManSoundCloseValueChanged", &SetUpForm::OnToggleManSoundCloseValueChanged)
        .Handler("OnMasterVloumeValueChanged", &SetUpForm::OnMasterVloumeValueChanged)
        .Handler("OnMasterVolumeSliderChanged", &SetUpForm::OnMasterVolumeSliderChanged)
        .Handler("OnSoundEffectsValueChanged", &SetUpForm::OnSoundEffectsValueChanged)
        .Handler("OnSoundEffectsSliderChanged", &SetUpForm::OnSoundEffectsSliderChanged)
        .Handler("OnBgmValueChanged", &SetUpForm::OnBgmValueChanged)
        .Handler("OnBgmSliderChanged", &SetUpForm::OnBgmSliderChanged)
        .Handler("OnCNValueChanged", &SetUpForm::OnCNValueChanged)
        .Handler("OnTCValueChanged", &SetUpForm::OnTCValueChanged)
        .Handler("OnENValueChanged", &SetUpForm::OnENValueChanged)
        .Handler("OnJPNValueChanged", &SetUpForm::OnJPNValueChanged)
        .Handler("OnKRNValueChanged", &SetUpForm::OnKRNValueChanged)
        .Handler("PlayHoverSound", &SetUpForm::PlayHoverSound);
}

void SetUpForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    btn_return = Find<Button>("btn_return");
    toggle_full = Find<Toggle>("Display/ToggleGroup_Display/Toggle_Full");
    // Several toggles have a child called "Label" or "Icon", so each is looked up beneath its own
    // toggle, which has to be found first.
    fullText = toggle_full->Object().Find<Label>("Label");
    toggle_window = Find<Toggle>("Display/ToggleGroup_Display/Toggle_Window");
    windowText = toggle_window->Object().Find<Label>("Label");
    resolutionObj = Find("Display/Resolution");
    resolutionText = Find<Label>("Display/Resolution/Resolution");
    btnLeft = Find<Button>("Display/Resolution/BtnLeft");
    btnRight = Find<Button>("Display/Resolution/BtnRight");
    btnApply = Find<Button>("Display/Resolution/BtnApply");
    toggle_mansound_open = Find<Toggle>("Display/ToggleGroup_ManSound/Toggle_Open");
    openText = toggle_mansound_open->Object().Find<Label>("Label");
    toggle_mansound_close = Find<Toggle>("Display/ToggleGroup_ManSound/Toggle_Close");
    closeText = toggle_mansound_close->Object().Find<Label>("Label");
    toggle_mastervolume = Find<Toggle>("Sound/Toggle_MasterVolume");
    mastvolumeIcon = toggle_mastervolume->Object().Find("Icon");
    slider_mastervolume = Find<Slider>("Sound/Slider_MasterVolume");
    toggle_soundeffects = Find<Toggle>("Sound/Toggle_SoundEffects");
    soundeffectsIcon = toggle_soundeffects->Object().Find("Icon");
    slider_soundeffects = Find<Slider>("Sound/Slider_SoundEffects");
    toggle_bgm = Find<Toggle>("Sound/Toggle_Bgm");
    bgmIcon = toggle_bgm->Object().Find("Icon");
    slider_bgm = Find<Slider>("Sound/Slider_Bgm");
    toggle_CN = Find<Toggle>("Language/ToggleGroup_Language/Toggle_CN");
    toggle_TC = Find<Toggle>("Language/ToggleGroup_Language/Toggle_TC");
    toggle_EN = Find<Toggle>("Language/ToggleGroup_Language/Toggle_EN");
    toggle_JPN = Find<Toggle>("Language/ToggleGroup_Language/Toggle_JPN");
    toggle_KRN = Find<Toggle>("Language/ToggleGroup_Language/Toggle_KRN");
}

void SetUpForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    SetReturnAlpha(kReturnRestAlpha);

    const Preferences& preferences = Preferences::Get();
    const std::string windowScreen = Const::PerUser(Const::SettingKey::WindowScreen);
    const bool windowed = preferences.Has(windowScreen);
    // Without a stored size the first entry is shown, "1920X1080" at index 0. A stored text that
    // is not in the list is still shown as it stands, but gives index -1: apply then does nothing
    // until the player steps to a listed size.
    const std::string shown = windowed ? preferences.GetString(windowScreen) : std::string(resolutionList.front());
    resolutionIdx = SetUpRules::ResolutionIndex(shown);
    resolutionText->SetText(shown);

    // The handlers that an earlier opening attached run here for a choice that changes, as a player's change would;
    // the first opening's states are only shown.
    toggle_full->SetOn(!windowed);
    toggle_window->SetOn(windowed);
    ShowChosen(*fullText, !windowed);
    ShowChosen(*windowText, windowed);
    resolutionObj->SetActive(windowed);
    fullChanged_ = toggle_full->onValueChanged.Subscribe([this](bool on) { OnToggleFullValueChanged(on); });
    windowChanged_ = toggle_window->onValueChanged.Subscribe([this](bool on) { OnToggleWindowValueChanged(on); });

    // Only the handlers colour the voice choices and place the knobs: both are shown here too, so that each shows
    // the stored value even where the layout already agreed with it.
    const bool manSound = SoundExtension::IsManSoundOpen();
    (manSound ? toggle_mansound_open : toggle_mansound_close)->SetOn(true);
    ShowChosen(*openText, manSound);
    ShowChosen(*closeText, !manSound);

    // Each row must pair a kind with the channel that ChannelOf gives for it, since the opening
    // reads the channel named here while OnChannelToggled derives its channel from the kind.
    // Types_sound, for example, belongs with UISound and not with the group "Sound".
    for (const auto& [kind, channel, toggle, slider] :
         {std::tuple{SettingKind::Types_video, Channel::Video, toggle_mastervolume, slider_mastervolume},
          std::tuple{SettingKind::Types_sound, Channel::UISound, toggle_soundeffects, slider_soundeffects},
          std::tuple{SettingKind::Types_music, Channel::Music, toggle_bgm, slider_bgm}}) {
        // The slider gets its volume even when the channel is muted, and SetState then locks it,
        // so the player still sees the volume that comes back with the switch.
        toggle->SetOn(SettingActions::IsOn(channel));
        slider->SetValue(SettingActions::Volume(channel));
        SetState(toggle->IsOn(), kind);
    }

    // The order is that of the indices from LanguageChoice, and no toggle is set when it gives
    // none. If SetOn runs the language handler, that handler gets the language already in use, so
    // SettingActions::SetLanguage returns false and nothing is stored.
    const std::array languageToggles = {toggle_CN, toggle_TC, toggle_EN, toggle_JPN, toggle_KRN};
    if (const auto choice = SettingRules::LanguageChoice(GameManager::Localization().GetLanguage()))
        languageToggles[*choice]->SetOn(true);
}

void SetUpForm::OnUpdate(float, float) {
    // The position is asked first: while another form lies on top, TakeKey is not called and the
    // key press is left for that form.
    if (UIExtension::IsTopOfUI(*this) && Input::Get().TakeKey(Key::Escape)) OnClickReturn();
}

void SetUpForm::OnClickReturn() {
    PlayUISound(UISound::Click);
    Close();
}

void SetUpForm::OnReturnPointEnter() {
    PlayUISound(UISound::Hover);
    SetReturnAlpha(1);
}

void SetUpForm::OnReturnPointExit() {
    SetReturnAlpha(kReturnRestAlpha);
}

void SetUpForm::SetReturnAlpha(float alpha) {
    btn_return->Object().Require<CanvasGroup>().SetAlpha(alpha);
}

// Runs in both directions. Going off only recolours the caption; coming on also stores the mode
// and switches the window.
void SetUpForm::OnToggleFullValueChanged(bool on) {
    ShowChosen(*fullText, on);
    if (!on) return;
    PlayUISound(UISound::Click);
    SetFullScreen();
}

// Coming on reveals the size picker and clears the full screen flag, but neither stores a size nor
// touches the window. If the player came from full screen and closes the form without applying,
// the next opening finds no WindowScreen and shows full screen again.
void SetUpForm::OnToggleWindowValueChanged(bool on) {
    ShowChosen(*windowText, on);
    resolutionObj->SetActive(on);
    if (!on) return;
    PlayUISound(UISound::Click);
    Preferences& preferences = Preferences::Get();
    const std::string fullScreen = Const::PerUser(Const::SettingKey::FullScreen);
    // Only a flag that reads 1 is rewritten, so nothing is saved when there is nothing to clear.
    if (preferences.GetInt(fullScreen) != 1) return;
    preferences.SetInt(fullScreen, 0);
    preferences.Save();
}

// Stores the mode before switching the window. Setting the flag alone would not be enough: OnOpen
// does not read it, and a WindowScreen left behind would make the next opening show a window.
void SetUpForm::SetFullScreen() {
    Preferences& preferences = Preferences::Get();
    preferences.SetInt(Const::PerUser(Const::SettingKey::FullScreen), 1);
    preferences.Save();
    if (const std::string windowScreen = Const::PerUser(Const::SettingKey::WindowScreen);
        preferences.Has(windowScreen)) {
        preferences.Remove(windowScreen);
        preferences.Save();
    }
    Window::Get().SetFullScreen();
}

void SetUpForm::OnClickLeft() {
    PlayUISound(UISound::Click);
    ShowResolution(SetUpRules::PreviousResolution(resolutionIdx));
}

void SetUpForm::OnClickRight() {
    PlayUISound(UISound::Click);
    ShowResolution(SetUpRules::NextResolution(resolutionIdx));
}

// Changes only the index and the text on show. The index is not checked because both callers pass
// a result of SetUpRules, which lies between 0 and 2 even when the step began at -1.
void SetUpForm::ShowResolution(int index) {
    resolutionIdx = index;
    resolutionText->SetText(std::string(resolutionList[index]));
}

void SetUpForm::OnClickApply() {
    PlayUISound(UISound::Click);
    SetWindowScreen();
}

// Applies the size on show. The checks come before the first write, so an index outside the list
// or a text that does not parse leaves both the preference and the window alone.
void SetUpForm::SetWindowScreen() {
    if (resolutionIdx < 0 || resolutionIdx >= static_cast<int>(resolutionList.size())) return;
    const std::string_view shown = resolutionList[resolutionIdx];
    // The parsed size and the stored text differ on purpose: "1280X720 " becomes 1280 by 720 for
    // the window, while the text is stored with its blank, without which ResolutionIndex would not
    // find it again.
    const auto size = SetUpRules::ParseResolution(shown);
    if (!size) return;
    Preferences& preferences = Preferences::Get();
    const std::string windowScreen = Const::PerUser(Const::SettingKey::WindowScreen);
    if (!preferences.Has(windowScreen) || preferences.GetString(windowScreen) != shown) {
        preferences.SetString(windowScreen, std::string(shown));
        preferences.Save();
    }
    // Runs even when the preference already matched, so applying the same size again still sets
    // the window.
    Window::Get().SetWindowed(*size);
}

// Of the two voice toggles only the one that comes on saves and reports the choice. The one that
// goes off merely recolours its caption, so it cannot write the opposite value.
void SetUpForm::OnToggleManSoundOpenValueChanged(bool on) {
    if (on) SetManSound(true);
    ShowChosen(*openText, on);
}

void SetUpForm::OnToggleManSoundCloseValueChanged(bool on) {
    if (on) SetManSound(false);
    ShowChosen(*closeText, on);
}

void SetUpForm::SetManSound(bool on) {
    PlayUISound(UISound::Click);
    SettingActions::SetManSound(on);
}

// The kind must have a channel, because the optional is dereferenced unchecked. The callers in the
// header pass the video, sound and music kinds; Types_man would give an empty one.
void SetUpForm::OnChannelToggled(bool on, SettingKind kind) {
    PlayUISound(UISound::Click);
    SetState(on, kind);
    SettingActions::SetOn(*SettingActions::ChannelOf(kind), on);
}

void SetUpForm::OnLanguageValueChanged(bool on, Language language) {
    // A choice also turns the previous toggle off, and that call must not set the language it
    // stands for.
    if (!on) return;
    PlayUISound(UISound::Click);
    // The screen is relabelled only when the language really changed. The captions' own fonts are
    // set afterwards, so that they are the last ones applied.
    if (SettingActions::SetLanguage(language)) SetLocalizationLanguage(language);
    // Each of these names its language in that language's own script, which the new language's font may draw
    // with another region's forms.
    for (const auto& [toggle, own] :
         {std::pair{toggle_CN, Language::ChineseSimplified}, std::pair{toggle_TC, Language::ChineseTraditional},
          std::pair{toggle_EN, Language::English}}) {
        const FontAsset* font = GetTMPFontAsset(own);
        // Without a font for that language the captions keep the one they have.
        if (!font) continue;
        for (Label* label : toggle->Object().GetAllInTree<Label>()) label->SetFont(font);
    }
}

// Brings a switch's knob and its slider in line with the state, for OnOpen as well as for the
// handlers. It stores nothing.
void SetUpForm::SetState(bool on, SettingKind kind) {
    SceneObject* knob = nullptr;
    Slider* slider = nullptr;
    switch (kind) {
        case SettingKind::Types_video: knob = mastvolumeIcon.Get(), slider = slider_mastervolume.Get(); break;
        case SettingKind::Types_music: knob = bgmIcon.Get(), slider = slider_bgm.Get(); break;
        case SettingKind::Types_sound: knob = soundeffectsIcon.Get(), slider = slider_soundeffects.Get(); break;
        // The voice is a pair of toggles on this screen, with neither knob nor slider. A kind must
        // either fill both pointers or return here, since they are used unchecked below.
        case SettingKind::Types_man: return;
    }
    knob->Rect().SetAnchoredPosition(SettingRules::KnobPosition(on, SettingRules::kSetUpKnobOn));
    slider->SetInteractable(on);
}

}  // namespace reelpath
