/*
 * Looks up the framework's services once, in Awake, and keeps them in file-wide references that
 * the static accessors hand out. It also tells the player about two kinds of failure: a form that
 * did not open is reported at once, while unsaved settings raise a flag that Update turns into a
 * toast. Awake has to run before other code uses the accessors that rely on the lookup.
 */
#include "core/GameManager.h"

#include "core/BaseConfigComponent.h"
#include "core/CameraComponent.h"
#include "core/FailureScreen.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/Word.h"
#include "core/toast/ToastManager.h"
#include "engine/http/HttpClient.h"
#include "engine/system/Preferences.h"
#include "framework/ConfigComponent.h"
#include "framework/FindService.h"
#include "framework/LocalizationComponent.h"
#include "framework/ProcedureComponent.h"
#include "framework/SceneLoader.h"
#include "framework/SettingComponent.h"
#include "framework/event/FrameworkEvents.h"
#include "framework/sound/SoundComponent.h"
#include "framework/table/DataTableComponent.h"
#include "framework/ui/UIComponent.h"

namespace reelpath {
namespace {

// One variable per service type, shared by all static accessors. It outlives the entry object, and
// the Awake of a new one overwrites it.
template <class T>
Ref<T> service;

// The fold does one lookup per listed type, from left to right. A service that is not found causes
// no error here; it shows when its accessor is first used. A new service needs a place in the list
// in Awake as well as an accessor.
template <class... Services>
void FindAll(const Component& entry) {
    ((service<Services> = TryFindService<Services>(entry)), ...);
}

// With some other form open the player can go on; with none there would be only a black window.
void ShowFormFailure(const OpenUIFormFailureEventArgs& failure) {
    if (GameManager::UI().HasAnyUIForm()) {
        constexpr float kSecondsToRead = 5;
        ToastManager::Instance().ShowToast(failure.errorMessage, kSecondsToRead);
    } else {
        FailureScreen::Show(failure.errorMessage);
    }
}

}  // namespace

void GameManager::Awake() {
    FindAll<BaseComponent, DataTableComponent, ConfigComponent, EventComponent, LocalizationComponent, SettingComponent,
            SoundComponent, UIComponent, ProcedureComponent, ResourceComponent, CameraComponent, BaseConfigComponent>(
        *this);
    // Has to come after FindAll, since Event() reads the reference that it fills.
    formFailures_ = Event().Subscribe<OpenUIFormFailureEventArgs>(ShowFormFailure);
    // Only raises the flag, so several failures before the next toast lead to a single one.
    settingFailures_ = Preferences::Get().onSaveFailure.Subscribe([this](const std::string&) { notSaved_ = true; });
}

// The first failure may come before the words are loaded, as at a first start; the toast waits for them.
void GameManager::Update() {
    if (!notSaved_) return;
    std::string text = LocalizationExtension::LoadLanguage(Word::SettingsNotSaved);
    // The flag stays up here, so the next Update tries again until the words are there.
    if (text.empty()) return;
    // Lowered before the toast is shown, so that it appears once and a later failure can raise the
    // flag again.
    notSaved_ = false;
    constexpr float kSecondsToRead = 5;
    ToastManager::Instance().ShowToast(std::move(text), kSecondsToRead);
}

// clang-format off
BaseComponent& GameManager::Base() { return *service<BaseComponent>; }
DataTableComponent& GameManager::DataTable() { return *service<DataTableComponent>; }
ConfigComponent& GameManager::Config() { return *service<ConfigComponent>; }
EventComponent& GameManager::Event() { return *service<EventComponent>; }
LocalizationComponent& GameManager::Localization() { return *service<LocalizationComponent>; }
SettingComponent& GameManager::Setting() { return *service<SettingComponent>; }
SoundComponent& GameManager::Sound() { return *service<SoundComponent>; }
UIComponent& GameManager::UI() { return *service<UIComponent>; }
ProcedureComponent& GameManager::Procedure() { return *service<ProcedureComponent>; }
ResourceComponent& GameManager::Resource() { return *service<ResourceComponent>; }
CameraComponent& GameManager::Camera() { return *service<CameraComponent>; }
BaseConfigComponent& GameManager::BaseConfig() { return *service<BaseConfigComponent>; }
// This and WebRequest don't go through the lookup in Awake; they ask the class itself for its
// instance.
SceneLoader& GameManager::Scene() { return SceneLoader::Get(); }
HttpClient& GameManager::WebRequest() { return HttpClient::Get(); }
// clang-format on

}  // namespace reelpath
