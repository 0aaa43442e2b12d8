#include "play/ChatHandOff.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/effects/BlurEffectManager.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "media/MediaPlayerComponent.h"
#include "play/HandOffRules.h"
#include "play/PlayForm.h"

namespace reelpath {
namespace {

constexpr BlurData kChatBlur{.blur_size = 1, .blur_iteration = 4, .blur_down_sample = 4, .blur_spread = 1};

MediaPlayerComponent& Shared() {
    return GameManager::MediaPlayer();
}

void PauseClip() {
    Shared().Pause();
    SoundExtension::PauseManSound();
}

}  // namespace

bool ChatHandOff::IsChatOpen() const {
    return handingOver_ || UIExtension::HasUIForm(UIFormId::ChatForm);
}

HandOffState ChatHandOff::State(const DRDrama& drama, int second, int trigger) const {
    return {
        .second = second,
        .trigger = trigger,
        .backgroundType = drama.backgroundType,
        .chatVideoOver = form_.Router().bChatVideoOver,
        .seekChat = form_.Playback().bSeekChat,
        .displayedChat = bDisplayedChat,
        .chatEnd = bChatEnd,
        .chatOpen = IsChatOpen(),
        .playing = Shared().IsPlaying(),
    };
}

void ChatHandOff::Update(const VideoPlayer& player) {
    const DRDrama* drama = form_.Drama();
    if (!drama || !IsChatTask(drama->task)) return;
    const int second = static_cast<int>(std::floor(player.Time()));
    Apply(ChatTrigger(State(*drama, second, TriggerSecond(*drama, player.Duration()))), *drama);
}

// The trigger second is the one that the frame's check uses, so that a clip shorter than `triggerTime` keeps its chat.
void ChatHandOff::SetChat(int curTime) {
    const DRDrama* drama = form_.Drama();
    const VideoPlayer* player = Shared().GetMediaPlayer();
    if (!drama || !player || !IsChatTask(drama->task)) return;
    Apply(ChatAfterSeek(State(*drama, curTime, TriggerSecond(*drama, player->Duration()))), *drama);
}

void ChatHandOff::Apply(const HandOffStep& step, const DRDrama& drama) {
    // Armed again before its second, the chat is no longer due.
    if (bDisplayedChat && !step.displayedChat) CancelHandOver();
    bDisplayedChat = step.displayedChat;
    bChatEnd = step.chatEnd;
    if (step.seekLanded) form_.Playback().bSeekChat = false;
    if (step.close) UIExtension::CloseUIForm(UIFormId::ChatForm);
    if (step.pause) PauseClip();
    if (step.open) OnSetChat(&drama);
}

void ChatHandOff::OnSetChat(const DRDrama* drama) {
    if (!drama || IsChatOpen()) return;
    form_.Controls().SetPlayCtrlDisplay(false);
    if (drama->backgroundType != ChatBackground::PausedClip) return OpenChatForm(*drama);
    PauseClip();
    handingOver_ = true;
    blurWait_ = form_.StartRoutine(ShowBlurBgChat(drama));
}

Routine ChatHandOff::ShowBlurBgChat(const DRDrama* drama) {
    co_await Seconds(kBlurWait);
    co_await BlurBg();
    handingOver_ = false;
    // Only the drama that asked gets its chat.
    if (form_.Drama() == drama) OpenChatForm(*drama);
}

// The picture itself is not kept: the chat screen draws its own backdrop, and only opens once the pause has settled on
// screen. Without the blur service, or when the picture does not come, it opens all the same.
Routine ChatHandOff::BlurBg() {
    BlurEffectManager* blur = BlurEffectManager::Instance();
    if (!blur) co_return;
    const auto taken = std::make_shared<bool>(false);
    blurAsked_ = blur->EnableBlurScreenshot(true, kChatBlur, [taken](const RenderTargetPtr&) { *taken = true; });
    const double deadline = Clock::Get().Time() + kBlurTimeout;
    if (blurAsked_) co_await Until([&] { return *taken || Clock::Get().Time() >= deadline; });
    if (!*taken) Log::Warning("The blurred picture under the chat did not come; the chat opens without it");
    blurAsked_ = false;
    blur->DisabledBlurCameraEffect(true);
}

void ChatHandOff::OpenChatForm(const DRDrama& drama) {
    UIExtension::OpenUIForm(UIFormId::ChatForm, UserDataArray{UserData(&drama)});
}

void ChatHandOff::PlayChatTaskVideo() {
    const DRDrama* drama = form_.Drama();
    if (!drama || !IsChatTask(drama->task) || drama->backgroundType != ChatBackground::Loop) return;
    // Once the chat has ended the story is already on its way to the next drama.
    if (drama->taskVideoId.empty() || bChatEnd) return;
    form_.Router().PlayTaskClip(drama->taskVideoId, true);
}

void ChatHandOff::OnChatEndEvt(const ChatEventArgs& args) {
    const DRDrama* drama = form_.Drama();
    if (!drama || !IsChatTask(drama->task)) return;
    bChatEnd = true;
    // The event's map is the model's own, which is emptied once the event has been delivered.
    if (!args.IsSpecial && args.CurChatIds) {
        DramaPlay& play = form_.Router().play;
        play.reqChatData = GetReqChatData(*args.CurChatIds);
        play.reqMsgIds = *args.CurChatIds;
    }
    if (drama->backgroundType != ChatBackground::PausedClip) return form_.Router().SetChatEndNext();
    // The chat screen of a special chat stops its music as it closes.
    if (drama->task != TaskEnum::SpecialChat) SoundExtension::StopMusic();
    if (!Shared().IsPlaying()) Shared().Play();
    if (SoundExtension::IsManSoundOpen()) Shared().Voice().SetAudioClip();
}

void ChatHandOff::CancelHandOver() {
    blurWait_.Stop();
    handingOver_ = false;
    if (!std::exchange(blurAsked_, false)) return;
    if (BlurEffectManager* blur = BlurEffectManager::Instance()) blur->DisabledBlurCameraEffect(true);
}

void ChatHandOff::Reset() {
    bChatEnd = false;
    CancelHandOver();
}

void ChatHandOff::ResetDisplayState() {
    bDisplayedChat = bChatEnd = false;
    ResetChatData();
    CancelHandOver();
}

void ChatHandOff::ResetChatData() {
    DramaPlay& play = form_.Router().play;
    play.reqChatData.Clear();
    play.reqMsgIds.clear();
}

}  // namespace reelpath
