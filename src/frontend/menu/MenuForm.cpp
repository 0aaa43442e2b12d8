#include "frontend/menu/MenuForm.h"

#include "core/Const.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/toolkit/UIUtility.h"
#include "engine/input/Input.h"
#include "engine/system/SecureStorage.h"
#include "framework/SettingComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/event/FrameworkEvents.h"
#include "media/VideoUtility.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

constexpr int kQuitQuestionWord = 29;

void ForgetSettingsAndRestart() {
    GameManager::Setting().RemoveAllSettings();
    GameManager::Setting().Save();
    SecureStorage::Get().RemoveAll();
    GameManager::ShutDown(ShutdownType::Restart);
}

}  // namespace

void MenuForm::Describe(LayoutTypeBuilder<MenuForm>& type) {
    type.Handler("OnClickStart", &MenuForm::OnClickStart)
        .Handler("OnClickStory", &MenuForm::OnClickStory)
        .Handler("OnClickRemember", &MenuForm::OnClickRemember)
        .Handler("OnClickEndGame", &MenuForm::OnClickEndGame)
        .Handler("OnClickClear", &MenuForm::OnClickClear)
        .Handler("OnStartPointEnter", &MenuForm::OnStartPointEnter)
        .Handler("OnStoryPointEnter", &MenuForm::OnStoryPointEnter)
        .Handler("OnRememberPointEnter", &MenuForm::OnRememberPointEnter)
        .Handler("OnSetupPointEnter", &MenuForm::OnSetupPointEnter)
        .Handler("OnEndGamePointEnter", &MenuForm::OnEndGamePointEnter)
        .Handler("OnDevHover", &MenuForm::OnDevHover)
        .Handler("OnDevHoverExit", &MenuForm::OnDevHoverExit)
        .Handler("PlayClickSound", &MenuForm::PlayClickSound)
        .Handler("PlayHoverSound", &MenuForm::PlayHoverSound);
    for (const char* name :
         {"OnStartPointExit", "OnStoryPointExit", "OnRememberPointExit", "OnSetupPointExit", "OnEndGamePointExit"}) {
        type.Handler(name, &MenuForm::OnPointExit);
    }
}

void MenuForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    logo = Find("Logo");
    canvasGroup = logo->Require<CanvasGroup>();
    canvasGroup->SetAlpha(0);
    logo->Hide();
    UI = Find("BtnList");
    UI->Hide();
    buttons_ = MenuButtons(*UI);
    UI->Find<Button>("Btn_Setup").onClick.Add([this] { OnClickSetup(); });
    clearQuestion_ = Find("ClearQuestion");

    Button& credits = Find<Button>("Bn_Dev");
    credits.onClick.Add([this] { OnClickDev(); });
    credits_ = CreditsButton(Object().Require<Canvas>(), credits);

    mediaPlayer = Find<VideoPlayer>("MediaPlayer");
    displayUGUI = Find<VideoDisplay>("Video");
    displayUGUI->SetPlayer(mediaPlayer);
    zoom_ = MenuZoom(displayUGUI->Object());
    mediaPlayer->onEvent.Add([this](VideoEvent event) { OnMediaPlayerEvent(event); });
    VideoUtility::LoadStreamingAssetsVideo(VideoUtility::kBuiltIn, 0, mediaPlayer.Get(), "HOME", true, /*loop=*/true);

    if (WebReqMgr* client = WebReqMgr::Instance()) client->ReportMainMenu();
}

void MenuForm::OnOpen(const UserData&) {
    EventComponent& events = GameManager::Event();
    dialogDismissals_ = events.Subscribe<DialogEventArgs>([this](const auto&) { bResp = true; });
    // A screen that cannot open never pauses the menu, which would stay zoomed and blurred.
    formFailures_ = events.Subscribe<OpenUIFormFailureEventArgs>([this](const auto&) { Refresh(); });
    credits_.Hide();
    Refresh();
}

void MenuForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    MenuZoom::DisableRadiaBlur();
    zoom_.KillTweener();
    dialogDismissals_.Reset();
    formFailures_.Reset();
}

void MenuForm::OnPause() {
    bPause = true;
    zoom_.Interrupt();
    MenuZoom::DisableRadiaBlur();
}

void MenuForm::OnResume() {
    UGuiForm::OnResume();
    if (std::exchange(bPause, false)) Refresh();
}

void MenuForm::OnUpdate(float, float) {
    credits_.HideIfPointerStrays();
    if (clearQuestion_->IsActive() && Input::Get().TakeKey(Key::Escape)) clearQuestion_->Hide();
}

void MenuForm::Refresh() {
    zoom_.KillTweener();
    zoom_.ResetDisplay();
    MenuZoom::DisableRadiaBlur();
    buttons_.SetInfo();
    buttons_.SetLocalization();
    credits_.Refresh();
    clearQuestion_->Hide();
}

void MenuForm::OnMediaPlayerEvent(VideoEvent event) {
    if (event == VideoEvent::FirstFrameReady || event == VideoEvent::Failed) ShowLogo();
}

void MenuForm::ShowLogo() {
    logo->Show();
    canvasGroup->SetAlpha(1);
    UI->Show();
}

void MenuForm::OnPointEnter(const SceneObject& source, std::string_view key) {
    PlayHoverSound();
    buttons_.SetPointerEnter(source, key);
}

void MenuForm::OnPointExit(SceneObject& source) {
    buttons_.SetPointExit(source, UIUtility::GetOverUI(Object()) == &displayUGUI->Object());
}

void MenuForm::OnClickStart(SceneObject& source) {
    buttons_.SetPointerEnter(source, "Start");
    EnterTab(MenuTab::Start, UIFormId::PlayForm, PlayerDataModel::Instance().cur_story_id);
}

void MenuForm::OnClickStory(SceneObject& source) {
    buttons_.SetPointerEnter(source, "Story");
    EnterTab(MenuTab::Story, UIFormId::ChapterForm);
}

void MenuForm::OnClickRemember(SceneObject& source) {
    buttons_.SetPointerEnter(source, "Remember");
    EnterTab(MenuTab::Remember, UIFormId::MemoryForm);
}

void MenuForm::EnterTab(MenuTab tab, UIFormId screen, UserData userData) {
    PlayClickSound();
    zoom_.PlayTabAni(tab, [self = Ref(*this), screen, userData = std::move(userData)] {
        if (self && !UIExtension::OpenUIForm(screen, userData)) self->Refresh();
    });
}

void MenuForm::OnClickSetup() {
    PlayClickSound();
    UIExtension::OpenUIForm(UIFormId::SettingForm);
}

void MenuForm::OnClickDev() {
    PlayClickSound();
    credits_.OnClickDev();
}

void MenuForm::OnClickEndGame() {
    PlayClickSound();
    if (!std::exchange(bResp, false)) return;
    if (GameManager::Setting().GetBool(Const::PerUser(Const::SettingKey::QuitToggle))) return ReqQuit();

    const auto rearm = [self = Ref(*this)](const std::string&) {
        if (self) self->bResp = true;
    };
    UIExtension::OpenDialog({.Mode = 2,
                             .Message = LocalizationExtension::LoadLanguage(kQuitQuestionWord),
                             .OnClickConfirm = [](const std::string&) { ReqQuit(); },
                             .OnClickCancel = rearm});
}

// The application holds a signed-in player's quit back for the exit report and the sign-out, whoever asks for it. The
// screens close as the program ends.
void MenuForm::ReqQuit() {
    GameManager::ShutDown(ShutdownType::Quit);
}

void MenuForm::OnClickClear() {
    if (WebReqMgr* client = WebReqMgr::Instance()) client->ClearFile(ForgetSettingsAndRestart);
}

}  // namespace reelpath
