/*
 * Carries single settings to the media player, the sound groups, the stored settings and the
 * server. GroupOf gives the sound group of each channel. The video channel lives in two places,
 * the media player and the group "Sound", which are written together but read from the player
 * alone. Voice and language are stored through the SettingComponent and saved here.
 */
#include "frontend/settings/SettingActions.h"

#include "core/BaseConfigComponent.h"
#include "core/Const.h"
#include "core/GameManager.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/toast/ToastManager.h"
#include "engine/system/Application.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "media/MediaPlayerComponent.h"
#include "net/WebReqMgr.h"

namespace reelpath::SettingActions {
namespace {

constexpr int kPageNotInThisBuild = 2008;

std::string_view GroupOf(Channel channel) {
    switch (channel) {
        case Channel::Video: return SoundGroupName::Sound;
        case Channel::UISound: return SoundGroupName::UISound;
        case Channel::Music: return SoundGroupName::Music;
    }
    return {};
}

}  // namespace

std::optional<Channel> ChannelOf(SettingRules::SettingKind kind) {
    switch (kind) {
        case SettingRules::SettingKind::Types_video: return Channel::Video;
        case SettingRules::SettingKind::Types_sound: return Channel::UISound;
        case SettingRules::SettingKind::Types_music: return Channel::Music;
        case SettingRules::SettingKind::Types_man: return std::nullopt;
    }
    return std::nullopt;
}

bool IsOn(Channel channel) {
    // The group "Sound" is not asked, so code that mutes it without the player does not show on
    // the switch.
    if (channel == Channel::Video) return !GameManager::MediaPlayer().IsMute();
    return !SoundExtension::IsMuted(GroupOf(channel));
}

float Volume(Channel channel) {
    if (channel == Channel::Video) return GameManager::MediaPlayer().GetVolume();
    return SoundExtension::GetVolume(GroupOf(channel));
}

void SetOn(Channel channel, bool on) {
    // There is no return after the player's part: switching Video off mutes the player and then
    // the group "Sound" too, whereas Music touches only its group.
    if (channel == Channel::Video) GameManager::MediaPlayer().SetMute(!on);
    SoundExtension::SetMute(GroupOf(channel), !on);
}

void SetVolume(Channel channel, float volume) {
    if (channel == Channel::Video) GameManager::MediaPlayer().SetVolume(volume);
    SoundExtension::SetVolume(GroupOf(channel), volume);
}

void SetEveryVolume(float volume) {
    GameManager::MediaPlayer().SetVolume(volume);
    for (const std::string_view group : {SoundGroupName::Sound, SoundGroupName::UISound, SoundGroupName::Music})
        SoundExtension::SetVolume(group, volume);
}

void SetManSound(bool on) {
    SettingComponent& settings = GameManager::Setting();
    settings.SetBool(Const::PerUser(Const::SettingKey::ManSoundOpen), on);
    // Saved before the report, so the choice is kept even when there is no client to send it.
    settings.Save();
    if (WebReqMgr* client = WebReqMgr::Instance()) client->ReportVoiceSwitch(on ? 1 : 0);
}

void OpenBuildPage(const std::string& url, std::string_view key) {
    if (!BuildSettings::IsSet(url, key)) {
        ToastManager::Instance().ShowToast(LocalizationExtension::LoadLanguage(kPageNotInThisBuild));
        return;
    }
    Application::Get().OpenUrl(url);
}

bool SetLanguage(Language language) {
    LocalizationComponent& localization = GameManager::Localization();
    // Callers rely on this false to skip their relabelling.
    if (localization.GetLanguage() == language) return false;
    localization.SetLanguage(language);
    SettingComponent& settings = GameManager::Setting();
    // The key is not passed through Const::PerUser as the voice key is, so the language is shared
    // by the users of one installation.
    settings.SetString(Const::SettingKey::Language, std::string(LanguageName(language)));
    settings.Save();
    return true;
}

}  // namespace reelpath::SettingActions
