/*
 * Runs the intro from opening to completion: OnInit finds the player and wires the skip button and
 * the player's events, OnOpen starts the video, and the end of the video or a click on the button
 * leads to Complete. Complete only sets a flag on the launch procedure; the form does not close
 * itself. On a first launch the skip button appears after a delay instead of with the start of the
 * video.
 */
#include "frontend/LaunchForm.h"

#include "core/Const.h"
#include "core/GameManager.h"
#include "core/Timer.h"
#include "framework/SettingComponent.h"
#include "media/VideoUtility.h"

namespace reelpath {
namespace {

constexpr float kSecondsBeforeFirstSkip = 5;

}  // namespace

void LaunchForm::Describe(LayoutTypeBuilder<LaunchForm>& type) {
    type.Handler("PlayHoverSound", &LaunchForm::PlayHoverSound);
}

void LaunchForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    mediaPlayer = Find<VideoPlayer>("MediaPlayer");
    m_BtnSkip = Find("Btn_Skip");
    m_BtnSkip->Hide();
    btnSkip = m_BtnSkip->Require<Button>();
    btnSkip->onClick.Add([this] { OnClickSkip(); });

    const std::vector<VideoDisplay*> displays = Object().GetAllInTree<VideoDisplay>();
    if (displays.empty()) return;
    m_DisplayUGUI = displays.front();
    m_DisplayUGUI->SetPlayer(mediaPlayer);
    NoteFirstLaunch();
    playerEvents_ = mediaPlayer->onEvent.Subscribe([this](VideoEvent event) { OnMediaPlayerEvent(event); });
}

void LaunchForm::NoteFirstLaunch() {
    SettingComponent& settings = GameManager::Setting();
    isFirstLaunch_ = !settings.GetBool(Const::SettingKey::FirstLogin);
    if (!isFirstLaunch_) return;
    // The start of the video does not show the button on a first launch, so this timer does, five
    // seconds after it is registered.
    if (GameMain::Timer* timers = GameMain::Timer::Instance())
        timers->Register(kSecondsBeforeFirstSkip, [this] { OnTimerCallBack(); })->AddTo(Object());
    // Stored now and not when the video ends, so a first launch that is cut short still counts.
    settings.SetBool(Const::SettingKey::FirstLogin, true);
    settings.Save();
}

void LaunchForm::OnOpen(const UserData& userData) {
    const auto* procedure = As<Ref<ProcedureLaunch>>(userData);
    // Any other user data leaves this null, and Complete then has no effect.
    m_ProcedureLaunch = procedure ? *procedure : nullptr;
    VideoUtility::LoadStreamingAssetsVideo(VideoUtility::kBuiltIn, 0, mediaPlayer.Get(), "CG", true);
}

void LaunchForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    m_ProcedureLaunch = nullptr;
    playerEvents_.Reset();
    if (mediaPlayer) mediaPlayer->Close();
}

void LaunchForm::OnMediaPlayerEvent(VideoEvent event) {
    if (event == VideoEvent::FinishedPlaying) Complete();
    // A failed video never ends, so skipping is the only way on.
    if (event == VideoEvent::Failed || (event == VideoEvent::Started && !isFirstLaunch_)) m_BtnSkip->Show();
}

void LaunchForm::OnClickSkip() {
    PlayUISound(UISound::Click);
    Complete();
}

void LaunchForm::Complete() {
    if (m_ProcedureLaunch) m_ProcedureLaunch->IsVideoComplete = true;
}

}  // namespace reelpath
