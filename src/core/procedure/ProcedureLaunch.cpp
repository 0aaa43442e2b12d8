/*
 * Runs the start of the game as a set of flags that OnUpdate polls. OnEnter subscribes to the load
 * events and reaches InitAll either directly or by way of the resource component's completion
 * event. InitAll reads the configs, applies the saved settings and requests the tables, each of
 * which puts a false entry in m_LoadResFlag that its success event turns true. Once IsReady finds
 * all of it done, the launch screen is opened, and IsVideoComplete, set from outside, moves the
 * game on to the login phase.
 */
#include "core/procedure/ProcedureLaunch.h"

#include "core/AssetUtility.h"
#include "core/BaseConfigComponent.h"
#include "core/Const.h"
#include "core/DataTableExtension.h"
#include "core/FailureScreen.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "engine/system/Application.h"
#include "engine/text/FontLibrary.h"
#include "framework/LocalizationComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/SettingComponent.h"
#include "framework/event/FrameworkEvents.h"
#include "framework/ui/UIComponent.h"

namespace reelpath {
namespace {

namespace SettingKey = Const::SettingKey;

constexpr int kDefaultQuality = 3;
// Only music starts below full volume; the other two groups fall back to 1.
constexpr float kDefaultMusicVolume = 0.3f;

// Each name is also the key of its flag: "UIForm" is tracked as "Datable.UIForm". The success
// event has to report the same name, or the entry stays false and the launch goes on waiting.
constexpr const char* kTables[] = {
    "UIForm",   "Music",       "Sound",   "UISound",    "Achievement", "Chapter",      "Character",
    "Clue",     "Combination", "Drama",   "Element",    "Ending",      "Favorability", "MixedCombination",
    "Qte",      "Story",       "Titbits", "ChapterEnd", "Word_cn",     "Word_tc",      "Word_en",
    "Word_jpn", "Word_krn",    "Message", "CSTips",     "Video"};

}  // namespace

void ProcedureLaunch::OnEnter() {
    GameProcedureBase::OnEnter();
    _isLanguageInitComplete = _isQualityInitComplete = _isSoundInitComplete = _isNetworkInitComplete = false;
    // Comes before both branches, since either of them can lead to events that these handlers must
    // catch.
    SubscribeEvents();
    if (GameManager::Base().EditorResourceMode) {
        InitAll();
    } else {
        GameManager::Resource().InitResources();
    }
}

void ProcedureLaunch::SubscribeEvents() {
    EventComponent& events = GameManager::Event();
    subscriptions_.push_back(events.Subscribe<ResourceInitCompleteEventArgs>([this](const auto&) {
        Log::Info("OnResourceInitComplete================>");
        InitAll();
    }));
    subscriptions_.push_back(events.Subscribe<LoadDataTableSuccessEventArgs>([this](const auto& table) {
        // The prefix has to match the one in LoadDatable to the letter. Another spelling would add
        // a second entry and leave the requested one false.
        m_LoadResFlag["Datable." + table.name] = true;
        Log::Info("Preload asset {0} success.", "Datable." + table.name);
    }));
    // The table's flag is left false, so IsReady keeps failing and the phase stays where it is
    // behind the failure screen.
    subscriptions_.push_back(events.Subscribe<LoadDataTableFailureEventArgs>([](const auto& table) {
        Log::Error("Load data table faild. The error message:{}", table.errorMessage);
        FailureScreen::Show(table.errorMessage);
    }));
    // No entry is set to false for a config in this class, so these only record a success and
    // don't hold the launch back.
    subscriptions_.push_back(events.Subscribe<LoadConfigSuccessEventArgs>(
        [this](const auto& config) { m_LoadResFlag["Config." + config.name] = true; }));
    subscriptions_.push_back(events.Subscribe<LoadDictionarySuccessEventArgs>(
        [this](const auto& dictionary) { m_LoadResFlag["Dictionary." + dictionary.name] = true; }));
}

// The configs come first, and an Error from them ends the launch here: the three setting flags
// stay false, so OnUpdate goes no further. The tables are requested last but within the same call,
// so their false entries are in place before the next update looks at the flags.
void ProcedureLaunch::InitAll() {
    try {
        InitBaseConfig();
    } catch (const Error& failure) {
        Log::Error("{}", failure.what());
        return FailureScreen::Show(failure.what());
    }
    InitLanguageSetting();
    InitQualitySetting();
    InitSoundSetting();
    InitDataTable();
}

void ProcedureLaunch::InitBaseConfig() {
    GameManager::BaseConfig().InitBuildConfig();
    GameManager::BaseConfig().InitServerConfig();
    Log::Info("Launch => Base config init complete.");
}

// Starts from the language that the localization component already has and lets a saved name
// override it. A saved text that does not parse is logged and otherwise ignored; an empty one is
// simply a setting not yet made.
void ProcedureLaunch::InitLanguageSetting() {
    SettingComponent& settings = GameManager::Setting();
    Language language = GameManager::Localization().GetLanguage();
    const std::string saved = settings.GetString(SettingKey::Language);
    if (const auto parsed = ParseLanguage(saved)) {
        language = *parsed;
    } else if (!saved.empty()) {
        Log::Error("Localization saved language can't convert to enum value.The string is {0}.", saved);
    }
    // Only this fallback is written back to the settings. A language taken over from the
    // localization component is applied but not saved, so it is determined anew at the next start.
    if (language == Language::Other) {
        language = Language::English;
        settings.SetString(SettingKey::Language, std::string(LanguageName(language)));
        settings.Save();
    }
    GameManager::Localization().SetLanguage(language);
    _isLanguageInitComplete = true;
    Log::Info("Launch => Language init complete.");
}

void ProcedureLaunch::InitQualitySetting() {
    Application::Get().SetQualityLevel(GameManager::Setting().GetInt(SettingKey::Quality, kDefaultQuality));
    _isQualityInitComplete = true;
    Log::Info("Launch => Quality init complete.");
}

// SetMute and SetVolume also store what they are given, so a first start leaves the default
// volumes in the settings.
void ProcedureLaunch::InitSoundSetting() {
    const SettingComponent& settings = GameManager::Setting();
    SoundExtension::SetMute(SoundGroupName::Music, settings.GetBool(SettingKey::MusicMuted));
    SoundExtension::SetMute(SoundGroupName::Sound, settings.GetBool(SettingKey::SoundMuted));
    SoundExtension::SetMute(SoundGroupName::UISound, settings.GetBool(SettingKey::UISoundMuted));
    SoundExtension::SetVolume(SoundGroupName::Music, settings.GetFloat(SettingKey::MusicVolume, kDefaultMusicVolume));
    SoundExtension::SetVolume(SoundGroupName::Sound, settings.GetFloat(SettingKey::SoundVolume, 1));
    SoundExtension::SetVolume(SoundGroupName::UISound, settings.GetFloat(SettingKey::UISoundVolume, 1));
    _isSoundInitComplete = true;
    Log::Info("PrecedureLaunch ==> Sound setting init complete!");
}

void ProcedureLaunch::InitDataTable() {
    Log::Info("正在预加载配置表资源...");
    for (const char* table : kTables) LoadDatable(table);
    Log::Info("加载配置表资源加载完成...");
}

void ProcedureLaunch::LoadDatable(const std::string& tableName) {
    // Set before the request, so that a load that finishes within the call is not marked as
    // unfinished afterwards.
    m_LoadResFlag["Datable." + tableName] = false;
    DataTableExtension::LoadDataTable(tableName);
}

void ProcedureLaunch::LoadDictionary(const std::string& dictionaryName) {
    m_LoadResFlag["Dictionary." + dictionaryName] = false;
    LocalizationExtension::LoadDictionary(dictionaryName);
}

// The default font is at hand at once, so its flag goes straight to true and there is nothing to
// wait for.
void ProcedureLaunch::LoadFont() {
    const Language language = GameManager::Localization().GetLanguage();
    UGuiForm::SetMainFont(&FontLibrary::Get().DefaultFont());
    m_LoadResFlag[fmt::format("Font.{0}", LanguageName(language))] = true;
}

void ProcedureLaunch::LoadFontAsset() {
    const Language language = GameManager::Localization().GetLanguage();
    const FontAsset* font = FontLibrary::Get().FindFont(AssetUtility::GetTMPFontAssetName(language));
    UGuiForm::SetTMPFontAsset(language, font);
    // Without a font for the language the flag is false, and no event turns it true later; the
    // launch then waits until another call finds one.
    m_LoadResFlag[fmt::format("FontAsset.{0}", LanguageName(language))] = font != nullptr;
}

void ProcedureLaunch::DeleteTemporaryVideos() {
    std::error_code ignored;
    // With the error code, a file-system failure is not thrown, and a folder that does not exist
    // counts as nothing removed.
    std::filesystem::remove_all(Application::Get().DataFolder() / "TempVideo", ignored);
}

// all_of is true for an empty map, so before the tables are requested it is the three setting
// flags that keep this false.
bool ProcedureLaunch::IsReady() const {
    return _isLanguageInitComplete && _isQualityInitComplete && _isSoundInitComplete &&
           std::ranges::all_of(m_LoadResFlag, [](const auto& flag) { return flag.second; });
}

void ProcedureLaunch::OnUpdate(float, float) {
    if (!IsReady()) return;
    // The flag is raised on the first ready update, so the screen is requested once. HasUIForm
    // alone would not do, because it does not count a form that is still loading.
    if (!std::exchange(_isDisplayedLaunch, true) && !UIExtension::HasUIForm(UIFormId::LaunchForm)) OpenLaunchForm();
    // Taken back as it is read, so that a later stay in this phase does not end on an old report.
    // A report that comes before everything is ready is kept until then.
    if (std::exchange(IsVideoComplete, false)) ProcedureOwner->ChangeState(ProcedureId::Login);
}

// Opens the screen by its asset path instead of by form id. The Ref is what lets the screen reach
// IsVideoComplete.
void ProcedureLaunch::OpenLaunchForm() {
    const std::string asset = AssetUtility::GetUIFormAsset("LaunchForm");
    Log::Info("assetName = {}", asset);
    GameManager::UI().OpenUIForm(asset, std::string(UIGroupName::UI), false, Ref(*this));
}

void ProcedureLaunch::OnLeave(bool) {
    // The handlers hold this object and write to its flags, so they are let go along with the
    // phase.
    subscriptions_.clear();
    m_LoadResFlag.clear();
    UIExtension::CloseUIForm(UIFormId::LaunchForm);
}

}  // namespace reelpath
