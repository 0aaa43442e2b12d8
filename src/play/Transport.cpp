#include "play/Transport.h"

#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/GameUtility.h"
#include "core/content/RowRules.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRelay.h"
#include "media/ClipSubtitles.h"
#include "media/MediaPlayerComponent.h"
#include "net/PlayerDataModel.h"
#include "play/PlayForm.h"
#include "play/PlayRules.h"

namespace reelpath {
namespace {

MediaPlayerComponent& Shared() {
    return GameManager::MediaPlayer();
}

std::string WithPress(std::string_view name, bool bPress) {
    return bPress ? fmt::format("{}_press", name) : std::string(name);
}

// The seconds of the drama's timed prompts, in the order of its list.
std::vector<double> PromptTimes(const DRDrama& drama) {
    std::vector<double> times;
    for (const int id : drama.SpecialId) {
        if (const DRQte* prompt = id > 0 ? FindRow<DRQte>(id) : nullptr) times.push_back(prompt->time);
    }
    return times;
}

// A favor change that the clip's last seconds must leave room for.
bool KeepsEndForFavor(const DRDrama& drama, bool comValueShown) {
    const std::optional<DramaReward> reward = DramaReward::Of(drama);
    return IsChapterEndDrama(drama) && reward && reward->kind == DramaReward::Kind::Favor && reward->target > 0 &&
           !comValueShown && !UIExtension::HasUIForm(UIFormId::FavorLevelUpForm) &&
           !UIExtension::HasUIForm(UIFormId::AchievementReachForm);
}

}  // namespace

Transport::Transport(PlayForm& form)
    : form_(form),
      btn_Pause(form.Object().Find("Controls/PlayCtrl/btn_Pause")),
      btn_skipback(form.Object().Find("Controls/PlayCtrl/btn_skipback")),
      btn_back5s(form.Object().Find("Controls/PlayCtrl/btn_back5s")),
      btn_fwd5s(form.Object().Find("Controls/PlayCtrl/btn_fwd5s")),
      btn_SkipForward(form.Object().Find("Controls/PlayCtrl/btn_SkipForward")),
      subtitles_(form.Object().Find<ClipSubtitles>("Subtitles")) {
    using Look = void (Transport::*)(bool);
    const auto bind = [this](SceneObject& button, void (Transport::*click)(), Look look) {
        handlers_.push_back(button.Require<Button>().onClick.Subscribe([this, click] { (this->*click)(); }));
        PointerRelay& relay = button.Require<PointerRelay>();
        for (auto* signal : {&relay.onEnter, &relay.onDown}) {
            handlers_.push_back(signal->Subscribe([this, look](SceneObject&) { (this->*look)(true); }));
        }
        for (auto* signal : {&relay.onExit, &relay.onUp}) {
            handlers_.push_back(signal->Subscribe([this, look](SceneObject&) { (this->*look)(false); }));
        }
    };
    bind(*btn_Pause, &Transport::OnClickPause, &Transport::SetPauseSprite);
    bind(*btn_skipback, &Transport::OnClickSkipBack, &Transport::SetSkipBackSprite);
    bind(*btn_back5s, &Transport::OnClickBack5s, &Transport::SetBack5sSprite);
    bind(*btn_fwd5s, &Transport::OnClickForward5s, &Transport::SetForward5sSprite);
    bind(*btn_SkipForward, &Transport::OnClickSkipForward, &Transport::SetSkipForwardSprite);
    // The test button skips without asking whether the player may.
    handlers_.push_back(form.Object().Find("Controls/testBtnSkip").Require<Button>().onClick.Subscribe([this] {
        SetSkipForwardControl();
    }));
}

bool Transport::ReadKeys() {
    static constexpr std::pair<Key, void (Transport::*)()> kKeys[] = {{Key::Space, &Transport::OnClickPause},
                                                                      {Key::D, &Transport::OnClickSkipForward},
                                                                      {Key::A, &Transport::OnClickSkipBack},
                                                                      {Key::Left, &Transport::OnClickBack5s},
                                                                      {Key::Right, &Transport::OnClickForward5s}};
    for (const auto& [key, operation] : kKeys) {
        if (!Input::Get().KeyDown(key)) continue;
        const std::int64_t now = GameUtility::GetTimeStampToMilliseconds();
        if (cooldownTime * 1000 > now - lastTime) return false;
        lastTime = now;
        if (form_.HoldsTransportBack()) continue;
        (this->*operation)();
        if (!form_.Controls().IsPlayCtrlShown()) form_.Controls().SetPlayCtrlVisable(true);
    }
    return true;
}

void Transport::OnClickPause() {
    SoundExtension::PlayUISound(UISound::Click);
    pausedByPlayer_ = Shared().IsPlaying();
    if (pausedByPlayer_) {
        Shared().Pause();
        SoundExtension::StopManSound();
    } else {
        Shared().Play();
        if (SoundExtension::IsManSoundOpen()) Shared().Voice().SetAudioClip();
    }
    SetPauseSprite(false);
}

bool Transport::IsPausedByPlayer() const {
    return pausedByPlayer_ && Shared().IsPaused();
}

void Transport::OnClickSkipBack() {
    SoundExtension::PlayUISound(UISound::Click);
    SetSkipBackControl();
    SettlePauseLook();
}

void Transport::OnClickBack5s() {
    SoundExtension::PlayUISound(UISound::Click);
    SetSkipBack5sControl();
    SettlePauseLook();
}

void Transport::OnClickForward5s() {
    if (!CanSeekForward()) return;
    SoundExtension::PlayUISound(UISound::Click);
    SetSkipForward5sControl();
    SettlePauseLook();
}

void Transport::OnClickSkipForward() {
    if (!CanSeekForward()) return;
    SoundExtension::PlayUISound(UISound::Click);
    SetSkipForwardControl();
    SettlePauseLook();
}

void Transport::SettlePauseLook() {
    if (form_.Controls().IsPlayCtrlShown()) SetPauseSprite(false);
}

void Transport::SetSkipBackControl() {
    Seek(&SkipBackStep);
}

void Transport::SetSkipBack5sControl() {
    Seek(&Back5sStep);
}

void Transport::SetSkipForward5sControl() {
    Seek(&Forward5sStep);
}

void Transport::SetSkipForwardControl() {
    Seek(&SkipForwardStep);
}

void Transport::Seek(SeekRule rule) {
    VideoPlayer* player = Shared().GetMediaPlayer();
    if (!form_.Drama() || !player) return;
    const SeekStep step = rule(State());
    if (step.seekChat) bSeekChat = true;
    if (step.to) player->Seek(*step.to);
    if (step.play) Shared().Play();
}

SeekState Transport::State() const {
    const DRDrama& drama = *form_.Drama();
    const VideoPlayer& player = *Shared().GetMediaPlayer();
    const StoryRouter& router = form_.Router();
    const PlayForm::InClipState inClip = form_.InClip();
    SeekState state{
        .task = drama.task,
        .triggerTime = TriggerSecond(drama, player.Duration()),
        .backgroundType = drama.backgroundType,
        .t = player.Time(),
        .duration = player.Duration(),
        .endIsKnown = player.IsEndKnown(),
        .end = player.Duration(),
        .nextPrompt = std::nullopt,
        .directOptVideoOver = router.bDirectOptVideoOver,
        .emptySceneOptVideoOver = router.bEmptySceneOptVideoOver,
        .collectVideoOver = inClip.collectVideoOver,
        .cluePanelShown = inClip.cluePanelShown,
        .chatVideoOver = router.bChatVideoOver,
        .chatEnd = inClip.chatEnd,
    };
    state.end = EndTarget(state.duration, KeepsEndForFavor(drama, inClip.comValueShown), GetFavorShowTime(drama));
    if (drama.task == TaskEnum::QTE) state.nextPrompt = NextPrompt(PromptTimes(drama), state.t);
    return state;
}

bool Transport::IsClueFound() const {
    return form_.InClip().clueFound;
}

bool Transport::CanSeekForward() const {
    const DRDrama* drama = form_.Drama();
    if (!drama) return false;
    return reelpath::CanSeekForward(PlayerDataModel::Instance().IsStoryPassed(drama->storyId), drama->task,
                                    form_.InClip().collectVideoOver, IsClueFound());
}

void Transport::OnPlayCtrlDisplay(bool shown) {
    ResetLooks();
    subtitles_->KeepClearOfBar(shown);
}

void Transport::ResetLooks() {
    SetPauseSprite(false);
    SetSkipBackSprite(false);
    SetBack5sSprite(false);
    SetSkipForwardSprite(false);
    SetForward5sSprite(false);
}

void Transport::SetPauseSprite(bool bPress) {
    SetSprite(*btn_Pause, WithPress(Shared().IsPlaying() ? "Play/pause" : "Play/play", bPress));
}

void Transport::SetSkipBackSprite(bool bPress) {
    SetSprite(*btn_skipback, WithPress("Play/skip_back", bPress));
}

void Transport::SetBack5sSprite(bool bPress) {
    SetSprite(*btn_back5s, WithPress("Play/back5", bPress));
}

void Transport::SetSkipForwardSprite(bool bPress) {
    SetForwardSprite(*btn_SkipForward, "Play/skip_fwd", bPress);
}

void Transport::SetForward5sSprite(bool bPress) {
    SetForwardSprite(*btn_fwd5s, "Play/fwd5", bPress);
}

void Transport::SetForwardSprite(SceneObject& button, std::string_view name, bool bPress) {
    const DRDrama* drama = form_.Drama();
    if (!drama) return;
    const ForwardLook look = ForwardButtonLook(PlayerDataModel::Instance().IsStoryPassed(drama->storyId), drama->task,
                                               form_.InClip().collectVideoOver, IsClueFound(), bPress);
    using enum ForwardLook::Sprite;
    SetSprite(button,
              look.sprite == Disabled ? fmt::format("{}_disable", name) : WithPress(name, look.sprite == Pressed));
    if (look.interactable) button.Require<Button>().SetInteractable(*look.interactable);
}

void Transport::SetSprite(SceneObject& button, std::string_view name) {
    if (SpritePtr sprite = AtlasTools::Instance().GetSprite(name)) button.Require<Image>().SetSprite(std::move(sprite));
}

}  // namespace reelpath
