/*
 * Replays a single video, or the credits, on the shared player, and closes itself when the video
 * ends. OnInit finds the buttons and wires the controls, OnOpen subscribes to the player and loads
 * the video, and OnClose gives the player up and brings the menu music back. Buttons and keys end
 * in the same click methods, and the four seeking ones share Seek, which asks a step rule where to
 * go. A pause made by the player is remembered in pausedByPlayer_, which keeps the bar in view.
 */
#include "play/PlayVideoForm.h"

#include "core/AtlasTools.h"
#include "core/GameUtility.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoDisplay.h"
#include "framework/ui/UIComponent.h"
#include "media/MediaPlayerComponent.h"
#include "media/VideoUtility.h"

namespace reelpath {
namespace {

// The credits are asked for as this story's ending, whatever the record says.
constexpr char kCredits[] = "END";
constexpr int kCreditsStoryId = 2;
constexpr int kReplayStoryId = 4;

void SetSprite(SceneObject& button, std::string_view name) {
    // A name that the atlas does not have leaves the button with the image it shows now.
    if (SpritePtr sprite = AtlasTools::Instance().GetSprite(name)) button.Require<Image>().SetSprite(std::move(sprite));
}

const UIFormLogic* TopForm(std::string_view group) {
    return GameManager::UI().GetUIGroup(group)->CurrentUIForm();
}

}  // namespace

void PlayVideoForm::Describe(LayoutTypeBuilder<PlayVideoForm>& type) {
    type.Handler("OnClickBack5s", &PlayVideoForm::OnClickBack5s)
        .Handler("OnClickSkipBack", &PlayVideoForm::OnClickSkipBack)
        .Handler("OnClickPause", &PlayVideoForm::OnClickPause)
        .Handler("OnClickSkipForward", &PlayVideoForm::OnClickSkipForward)
        .Handler("OnClickForward5s", &PlayVideoForm::OnClickForward5s)
        .Handler("OnReturnPointEnter", &PlayVideoForm::OnReturnPointEnter)
        .Handler("OnReturnPointExit", &PlayVideoForm::OnReturnPointExit)
        .Handler("OnBack5sHoverEnter", &PlayVideoForm::OnBack5sHoverEnter)
        .Handler("OnBack5sHoverExit", &PlayVideoForm::OnBack5sHoverExit)
        .Handler("OnSkipBackHoverEnter", &PlayVideoForm::OnSkipBackHoverEnter)
        .Handler("OnSkipBackHoverExit", &PlayVideoForm::OnSkipBackHoverExit)
        .Handler("OnPauseHoverEnter", &PlayVideoForm::OnPauseHoverEnter)
        .Handler("OnPauseHoverExit", &PlayVideoForm::OnPauseHoverExit)
        .Handler("OnSkipForwardHoverEnter", &PlayVideoForm::OnSkipForwardHoverEnter)
        .Handler("OnSkipForwardHoverExit", &PlayVideoForm::OnSkipForwardHoverExit)
        .Handler("OnForward5sHoverEnter", &PlayVideoForm::OnForward5sHoverEnter)
        .Handler("OnForward5sHoverExit", &PlayVideoForm::OnForward5sHoverExit);
}

void PlayVideoForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    btn_Close = Find("btn_return");
    btn_back5s = Find("PlayCtrl/PlayCtrl/btn_back5s");
    btn_SkipBack = Find("PlayCtrl/PlayCtrl/btn_skipback");
    btn_Pause = Find("PlayCtrl/PlayCtrl/btn_pause");
    btn_SkipForward = Find("PlayCtrl/PlayCtrl/btn_skipfwd");
    btn_fwd5s = Find("PlayCtrl/PlayCtrl/btn_fwd5s");
    playCtrl = Find("PlayCtrl");
    subtitlesUGUI = Find<ClipSubtitles>("Subtitles");
    failure_ = Find("Failure");
    // The same two paths as for playCtrl and btn_Close above, so both this screen and its controls
    // act on the same objects.
    controls_.emplace(*this, "PlayCtrl", "btn_return");
    // Runs on every change of the bar, so the buttons and the subtitles have to be found before
    // the bar is first shown or hidden.
    controls_->onPlayCtrlDisplay = [this] {
        ResetLooks();
        subtitlesUGUI->KeepClearOfBar(playCtrl->IsActive());
    };
    // Both halves are needed: a pause that came from elsewhere does not hold the bar, and a
    // picture set going by other means lets it hide although the flag is still set.
    controls_->keepsShown = [this] { return pausedByPlayer_ && GameManager::MediaPlayer().IsPaused(); };
    if (VideoPlayer* player = GameManager::MediaPlayer().GetMediaPlayer()) mediaPlayer = *player;
    Find<VideoDisplay>("Video").SetPlayer(mediaPlayer.Get());
    // Has to stay the first entry of events_ and the only one made here, because OnClose cuts the
    // list down to one. Anything added after it lasts only until the screen closes.
    events_.push_back(btn_Close->Require<Button>().onClick.Subscribe([this] { OnClickReturn(); }));
}

void PlayVideoForm::OnOpen(const UserData& userData) {
    SoundExtension::StopMusic();
    pausedByPlayer_ = false;
    failure_->SetActive(false);
    subtitlesUGUI->Clear();
    subtitlesUGUI->Object().SetActive(false);
    if (mediaPlayer) {
        // Made anew at each opening, since OnClose drops it.
        events_.push_back(mediaPlayer->onEvent.Subscribe([this](VideoEvent event) { OnMediaPlayerEvent(event); }));
    }
    // Null when the form was opened with data of another type, which is treated like an empty
    // video name.
    const PlayVideoClass* data = As<PlayVideoClass>(userData);
    if (!data || data->video.empty()) {
        // Nothing to play, but the screen can still be left.
        SetPlayCtrlDisplay(false);
        controls_->KeepReturnShown();
        return;
    }
    PlayVideo(*data);
}

void PlayVideoForm::PlayVideo(const PlayVideoClass& data) {
    SetPlayCtrlDisplay(false);
    // Without a player the screen stays open with the failure notice and the return button.
    if (!mediaPlayer) return OnVideoFailed();
    if (data.video == kCredits) {
        VideoUtility::LoadVideo(kCreditsStoryId, v1::RESOURCE_TYPE_ENDING, *mediaPlayer, kCredits, true);
    } else {
        VideoUtility::LoadVideo(kReplayStoryId, static_cast<int>(data.type), *mediaPlayer, data.video, true);
    }
}

// The voice track follows the shared player by itself: it begins when the video starts and is back in step after
// every seek.
void PlayVideoForm::OnMediaPlayerEvent(VideoEvent event) {
    if (event == VideoEvent::Started) subtitlesUGUI->SetSubtitlesInfo();
    // The end of the video leaves by the same way as the return button, but without the click
    // sound.
    if (event == VideoEvent::FinishedPlaying) Close();
    if (event == VideoEvent::Failed) OnVideoFailed();
}

void PlayVideoForm::OnVideoFailed() {
    failure_->SetActive(true);
    // Kept without a timer, so that the way out does not vanish from a screen on which nothing
    // plays.
    controls_->KeepReturnShown();
}

void PlayVideoForm::OnClose(const UserData&) {
    // Only the button and hover handlers stay subscribed.
    events_.resize(1);
    // The player's subscription is gone by now, so an event raised by this call cannot lead back
    // into Close.
    GameManager::MediaPlayer().CloseMediaAndAudio();
    SoundExtension::StopManSound();
    SoundExtension::PlayMusic(Music::Menu);
    controls_->Reset();
    // Reset hides the bar and only calls off the button's timer, so the button has to be hidden by
    // itself.
    controls_->SetReturnDisplay(false);
}

void PlayVideoForm::OnPause() {
    // Leaves the cursor shown and without a timer, for whatever form now covers this one.
    controls_->Reset();
}

void PlayVideoForm::OnUpdate(float, float) {
    controls_->FollowPointer();
    // A press counts only while the bar is hidden and a video has started, so clicks on a shown
    // bar do not restart its timer.
    if (Input::Get().PointerWentDown() && !playCtrl->IsActive() && mediaPlayer && mediaPlayer->HasStarted()) {
        ShowPlayCtrlForAWhile();
    }
    if (Input::Get().KeyDown(Key::Escape)) {
        // KeyDown only looks at the key, so a form above can still take it; TakeKey follows once
        // this screen is known to be on top.
        if (TopForm(UIGroupName::Dialog) || TopForm(UIGroupName::UI) != this) return;
        // Escape is this screen's own now, and leaves no key for a screen below.
        Input::Get().TakeKey(Key::Escape);
        return OnClickReturn();
    }
    if (mediaPlayer && mediaPlayer->HasStarted()) ReadKeys();
}

bool PlayVideoForm::ReadKeys() {
    using Action = void (PlayVideoForm::*)();
    static constexpr std::pair<Key, Action> kKeys[] = {{Key::Space, &PlayVideoForm::OnClickPause},
                                                       {Key::D, &PlayVideoForm::OnClickSkipForward},
                                                       {Key::A, &PlayVideoForm::OnClickSkipBack},
                                                       {Key::Left, &PlayVideoForm::OnClickBack5s},
                                                       {Key::Right, &PlayVideoForm::OnClickForward5s}};
    for (const auto& [key, action] : kKeys) {
        if (!Input::Get().KeyDown(key)) continue;
        const std::int64_t now = GameUtility::GetTimeStampToMilliseconds();
        // All the keys share one cooldown, counted from the last accepted press, as a refused one
        // does not move lastTime. With a cooldown of 0.5, a press 300 ms after the last is
        // dropped, because 500 > 300. Of two keys that go down in one frame, the later one in the
        // table meets the same test.
        if (cooldownTime * 1000 > now - lastTime) return false;
        lastTime = now;
        // Space shows the bar first, so that the pause button takes its new sprite on a shown bar.
        if (key == Key::Space && !playCtrl->IsActive()) ShowPlayCtrlForAWhile();
        (this->*action)();
        // The other keys show the bar after they have acted. A bar already in view keeps its
        // running timer.
        if (!playCtrl->IsActive()) ShowPlayCtrlForAWhile();
    }
    return true;
}

void PlayVideoForm::OnClickReturn() {
    PlayUISound(UISound::Click);
    Close();
}

void PlayVideoForm::OnClickSkipBack() {
    Seek(&SkipBackStep);
}

void PlayVideoForm::OnClickBack5s() {
    Seek(&Back5sStep);
}

void PlayVideoForm::OnClickForward5s() {
    Seek(&Forward5sStep);
}

void PlayVideoForm::OnClickSkipForward() {
    Seek(&SkipForwardStep);
}

// A replay has no options, prompts or chats to keep the seeks from, so the play screen's rules for a plain drama hold.
void PlayVideoForm::Seek(SeekStep (*rule)(const SeekState&)) {
    PlayUISound(UISound::Click);
    // The click is heard even when there is nothing to seek in.
    if (!mediaPlayer || !mediaPlayer->HasStarted()) return;
    const double duration = mediaPlayer->Duration();
    // Only the time and the end are filled in; the other fields of SeekState keep their defaults.
    const SeekStep step = rule(
        {.t = mediaPlayer->Time(), .duration = duration, .endIsKnown = mediaPlayer->IsEndKnown(), .end = duration});
    // Moving and playing are separate answers: an empty step.to leaves the position alone, and
    // step.play may still set the picture going.
    if (step.to) mediaPlayer->Seek(*step.to);
    if (step.play) GameManager::MediaPlayer().Play();
}

void PlayVideoForm::OnClickPause() {
    PlayUISound(UISound::Click);
    MediaPlayerComponent& shared = GameManager::MediaPlayer();
    // Read before anything changes, so the flag is true exactly when this press pauses, and a
    // press that resumes also ends the hold on the bar.
    pausedByPlayer_ = shared.IsPlaying();
    if (pausedByPlayer_) {
        shared.Pause();
        SoundExtension::StopManSound();
        SetSprite(*btn_Pause, "Play/play");
    } else {
        shared.Play();
        // The voice was stopped by the pause and not merely held, so it has to be set again,
        // unless the voice is turned off.
        if (SoundExtension::IsManSoundOpen()) shared.Voice().SetAudioClip();
        SetSprite(*btn_Pause, "Play/pause");
    }
    // The pointer is still on the button after a click, so the pressed look replaces the plain one
    // just set. It asks the player for its state again and so has to come after Pause or Play.
    SetPauseSprite(true);
}

// Sets both at once and starts no timer, unlike ShowPlayCtrlForAWhile.
void PlayVideoForm::SetPlayCtrlDisplay(bool show) {
    controls_->SetPlayCtrlDisplay(show);
    controls_->SetReturnDisplay(show);
}

void PlayVideoForm::ShowPlayCtrlForAWhile() {
    controls_->SetPlayCtrlVisable(true);
    controls_->SetReturnVisable(true);
}

// Called whenever the bar is shown or hidden, so a button that was under the pointer when the bar
// went does not come back with its pressed look.
void PlayVideoForm::ResetLooks() {
    SetSprite(*btn_back5s, "Play/back5");
    SetSprite(*btn_SkipBack, "Play/skip_back");
    SetPauseSprite(false);
    SetSprite(*btn_SkipForward, "Play/skip_fwd");
    SetSprite(*btn_fwd5s, "Play/fwd5");
}

// The sprite names what a click would do: a running video shows "Play/pause", or
// "Play/pause_press" when pressed, and a halted one shows the play pair.
void PlayVideoForm::SetPauseSprite(bool pressed) {
    const bool playing = GameManager::MediaPlayer().IsPlaying();
    SetSprite(*btn_Pause,
              pressed ? (playing ? "Play/pause_press" : "Play/play_press") : (playing ? "Play/pause" : "Play/play"));
}

// Hovering borrows the pressed sprites. The plain names in the exit handlers have to match those
// in ResetLooks, or a button would change its look when the bar next comes or goes.
void PlayVideoForm::OnBack5sHoverEnter() {
    SetSprite(*btn_back5s, "Play/back5_press");
}

void PlayVideoForm::OnBack5sHoverExit() {
    SetSprite(*btn_back5s, "Play/back5");
}

void PlayVideoForm::OnSkipBackHoverEnter() {
    SetSprite(*btn_SkipBack, "Play/skip_back_press");
}

void PlayVideoForm::OnSkipBackHoverExit() {
    SetSprite(*btn_SkipBack, "Play/skip_back");
}

void PlayVideoForm::OnSkipForwardHoverEnter() {
    SetSprite(*btn_SkipForward, "Play/skip_fwd_press");
}

void PlayVideoForm::OnSkipForwardHoverExit() {
    SetSprite(*btn_SkipForward, "Play/skip_fwd");
}

void PlayVideoForm::OnForward5sHoverEnter() {
    SetSprite(*btn_fwd5s, "Play/fwd5_press");
}

void PlayVideoForm::OnForward5sHoverExit() {
    SetSprite(*btn_fwd5s, "Play/fwd5");
}

}  // namespace reelpath
