/*
 * Fills the pop-up with the number of roses passed on opening, holds back its button for a moment
 * and plays the clip. The end of the clip is announced through one event, fired either by the
 * clip's own callback or, after an early close, by a timer. The flag rewardPending_ decides
 * between the two, so one showing does not announce its end twice.
 */
#include "collection/RewardGetForm.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/toolkit/AnimationUtil.h"
#include "engine/input/Input.h"
#include "engine/system/Clock.h"
#include "framework/LocalizationComponent.h"
#include "framework/event/EventComponent.h"

namespace reelpath {
namespace {

constexpr int kRosesWord = 82;

void AnnounceRewardEnd() {
    GameManager::Event().Fire<RewardGetEventArgs>(nullptr);
}

}  // namespace

void RewardGetForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    rawImage = Find<RawImage>("Mask");
    // The full-screen mask carries the button, so OnInit binds its click once for the later
    // openings.
    commonButton = rawImage->Object().Require<CommonButton>();
    commonButton->m_OnClick.Add([this] { OnClickClose(); });
    titleCg = Find<CanvasGroup>("Title");
    numText = Find<Label>("Num");
}

void RewardGetForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    const int* roses = As<int>(userData);
    if (const FontAsset* font = GetTMPFontAsset(GameManager::Localization().GetLanguage())) numText->SetFont(font);
    numText->SetText(LocalizationExtension::FormatWord(kRosesWord, roses ? *roses : 0));
    numText->Rect().SetScale({0, 0, 1});
    titleCg->SetAlpha(0);
    commonButton->SetEnabled(false);
    StartRoutine(EnableClick());
    PlayReward();
}

void RewardGetForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    // The exchange clears the flag as it reads it. Closed 0.5 seconds into a clip of 2, the form
    // registers a timer of 1.5; the callback is a free function, so it needs nothing of the closed
    // form.
    if (!std::exchange(rewardPending_, false)) return;
    const double left = rewardEndsAt_ - Clock::Get().Time();
    if (GameMain::Timer* timers = GameMain::Timer::Instance())
        timers->Register(static_cast<float>(std::max(left, 0.0)), AnnounceRewardEnd);
}

void RewardGetForm::OnUpdate(float, float) {
    if (UIExtension::IsTopOfUI(*this) && Input::Get().TakeKey(Key::Escape)) Close();
}

Routine RewardGetForm::EnableClick() {
    co_await Seconds(kClickDelay);
    commonButton->SetEnabled(true);
}

void RewardGetForm::PlayReward() {
    auto* animation = Object().Get<Animator>();
    auto* util = Object().Get<AnimationUtil>();
    if (!animation || !util) return;
    // Flag and end time are set before the clip starts, so that its end callback finds them in
    // place.
    rewardPending_ = animation->HasState(kClip);
    rewardEndsAt_ = Clock::Get().Time() + animation->Length(kClip);
    util->PlayAnimation(
        *animation, std::string(kClip), [this] { PlayUISound(UISound::Reward); }, [this] { OnRewardEnd(); });
}

void RewardGetForm::OnRewardEnd() {
    rewardPending_ = false;
    AnnounceRewardEnd();
}

}  // namespace reelpath
