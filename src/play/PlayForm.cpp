/*
 * Runs one story screen by wiring the router, controls, transport, options, prompts, clues,
 * rewards, banner and chat hand-off to each other and to the shared player. OnInit builds the
 * members once, OnOpen subscribes to events and starts the router, and OnClose undoes both the
 * subscriptions and the state. From then on the player's events go through OnMediaPlayerEvent,
 * while OnUpdate reads the input and fires the triggers that depend on the clip's time. Both lean
 * on `drama` and `bVideoStart`: SetDrama clears the latter and only a started clip sets it, so
 * nothing is timed by the clip before.
 */
#include "play/PlayForm.h"

#include <algorithm>
#include <cmath>

#include "core/AssetUtility.h"
#include "core/DataTableExtension.h"
#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/SubtitleDisplay.h"
#include "engine/video/VideoDisplay.h"
#include "framework/LocalizationComponent.h"
#include "framework/event/FrameworkEvents.h"
#include "framework/ui/UIComponent.h"
#include "media/MediaPlayerComponent.h"
#include "net/PlayerDataModel.h"
#include "play/TaskRules.h"

namespace reelpath {
namespace {

VideoPlayer* SharedPlayer() {
    return GameManager::MediaPlayer().GetMediaPlayer();
}

// Play is called only on a paused player, so one that has been closed or is already running is
// left as it is.
void ResumePicture() {
    if (GameManager::MediaPlayer().IsPaused()) GameManager::MediaPlayer().Play();
}

const UIFormLogic* TopForm(std::string_view group) {
    return GameManager::UI().GetUIGroup(group)->CurrentUIForm();
}

}  // namespace

void PlayForm::Describe(LayoutTypeBuilder<PlayForm>& type) {
    type.Handler("OnClickReturn", &PlayForm::OnClickReturn)
        .Handler("OnReturnPointEnter", &PlayForm::OnReturnPointEnter)
        .Handler("OnReturnPointExit", &PlayForm::OnReturnPointExit)
        .Handler("OnClickSet", &PlayForm::OnClickSet)
        .Handler("OnSetBtnHover", &PlayForm::OnSetBtnHover)
        .Handler("OnSetBtnHoverExit", &PlayForm::OnSetBtnHoverExit)
        .Handler("OnClickCollectUIClose", &PlayForm::OnClickCollectUIClose)
        .Handler("OnClueEndPointEnter", &PlayForm::OnClueEndPointEnter)
        .Handler("OnClueEndPointExit", &PlayForm::OnClueEndPointExit);
}

void PlayForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    controls_.emplace(*this);
    transport_.emplace(*this);
    // The bar reports each change through this callback, so transport_ has to exist before the
    // first call that shows or hides the bar.
    controls_->onPlayCtrlDisplay = [this] { transport_->OnPlayCtrlDisplay(controls_->IsPlayCtrlShown()); };
    controls_->keepsShown = [this] { return transport_->IsPausedByPlayer(); };
    options_.emplace(Find("Controls/Options"), [this](int index) {
        HidePlayUI();
        router_.OnOptionChosen(index);
    });
    MakeTaskMembers();
    rewards_.emplace(*this, router_.scores);
    taskBanner_.emplace(*this);
    showCSTarget_ =
        router_.scores.onShowCSTarget.Subscribe([this] { taskBanner_->ShowCSTarget(drama, router_.scores.CSComNum); });
    subtitlesUGUI = Find<ClipSubtitles>("Subtitles");
    failure_ = Find("Controls/Failure");
    Find<VideoDisplay>("Video").SetPlayer(SharedPlayer());
    // Needs controls_, options_ and taskBanner_, and by way of the bar's callback transport_ too,
    // so it cannot move above the lines that make them.
    HidePlayUI();
    namespace Api = Const::ServerAPI;
    waiting_.Await({Api::UnlockChapter, Api::StartStory, Api::ChooseStory, Api::PassStory, Api::CompleteChapter,
                    Api::GetVideoPath});
    waiting_.ShowMarkOn(Object());
}

void PlayForm::MakeTaskMembers() {
    prompts_.emplace(Find("Prompts"), router_.play.qteComIds,
                     TimedPrompts::Calls{
                         .onShown = [this] { controls_->SetPlayCtrlDisplay(false); },
                         .onCountChanged =
                             [this](int change) {
                                 // Only a CS story counts its hits on screen.
                                 if (!drama || !IsCsStory(*drama)) return;
                                 // The sum has to change before the event goes out, because the
                                 // subscriber made in OnInit reads CSComNum again to redraw the
                                 // target.
                                 router_.scores.CSComNum += change;
                                 router_.scores.onShowCSTarget.Emit();
                             },
                     });
    clues_.emplace(*this, router_.play.opt_clue_ids,
                   ClueHunt::Calls{
                       .playVideo = [this](const std::string& clip, bool loop) { router_.PlayTaskClip(clip, loop); },
                       .hideControls = [this] { controls_->SetPlayCtrlDisplay(false); },
                       .onEnd = [this] { router_.OnClueHuntEnd([this] { clues_->EnableEnd(); }); },
                   });
}

bool PlayForm::IsTaskShown() const {
    return prompts_->IsQteShowing() || clues_->IsShown();
}

void PlayForm::OnOpen(const UserData& userData) {
    SetBlackShadow();
    controls_->SetPlayCtrlDisplay(false);
    controls_->SetReturnDisplay(false);
    failure_->SetActive(false);
    bCanClickReturn = true;
    lent_ = false;
    lastClip_.reset();
    SoundExtension::StopMusic();
    // Comes before router_.Open, so that an event raised while the story is being entered already
    // finds its handler.
    SubscribeEvents();

    // Null when the form was opened with nothing or with data of another type; the current story
    // is then taken.
    const int* storyId = As<int>(userData);
    router_.Open(storyId ? *storyId : PlayerDataModel::Instance().cur_story_id);

    UIExtension::CloseUIForm(UIFormId::StorylineForm);
    UIExtension::CloseUIForm(UIFormId::ChapterEndForm);
    BlankFirstSubtitles();
}

void PlayForm::OnClose(const UserData&) {
    hold_.Release();
    router_.Close();
    // Drops the subscriptions before the media is closed at the end, so an event raised by the
    // closing cannot reach the router and lead the story on.
    events_.clear();
    Reset();
    bCanClickReturn = true;
    rewards_->Close();
    ResetDisplayState();
    CloseMediaAndAudio();
}

void PlayForm::OnPause() {
    hold_.SetPaused(true);
    LendThePlayer();
    const UIFormLogic* top = TopForm(UIGroupName::UI);
    // The voice is cut only when the topmost form of the UI group is the one with this name; under
    // other forms it is left alone here.
    if (top && top->AssetName().find("SetUpForm") != std::string::npos) SoundExtension::StopManSound();
    controls_->KeepMouseShown();
}

void PlayForm::OnResume() {
    hold_.SetPaused(false);
    // The language is read on both sides of the base call, so texts are made again only when that
    // call has taken up a new one.
    const Language before = InitLanguage();
    UGuiForm::OnResume();
    if (InitLanguage() != before) {
        if (options_->IsShown()) OnSetOpt();
        // A clip that has not started needs nothing here, since OnClipStarted sets its subtitles.
        if (bVideoStart) subtitlesUGUI->SetSubtitlesInfo();
        if (drama) taskBanner_->Relabel(*drama);
        rewards_->Relabel();
        // The CS target's title and counter name are in the old language.
        if (taskBanner_->IsCSShown()) taskBanner_->ShowCSTarget(drama, router_.scores.CSComNum);
    }
    // Comes before the playing and paused checks below, which would otherwise read the state that
    // the replay screen left behind.
    TakeBackThePlayer();
    // A settings screen that leaves the picture running may have stopped the voice, or turned it on.
    if (GameManager::MediaPlayer().IsPlaying()) GameManager::MediaPlayer().Voice().SetAudioClip();
    ResumePicture();
    // A pop-up that came while the settings were open holds the clip from now on.
    hold_.Follow();
}

void PlayForm::LendThePlayer() {
    // Returns before lastClip_ is touched, so the clip noted at an earlier pause survives until
    // TakeBackThePlayer needs it.
    if (UIExtension::HasUIForm(UIFormId::PlayVideoForm)) {
        lent_ = true;
        return;
    }
    // The replay screen comes over this one only by way of the settings screen, so the clip is noted while that one
    // covers it: by the time the replay screen covers this one, its video may have taken the clip's place.
    const VideoPlayer* player = SharedPlayer();
    // An old note must not outlive this pause: if no clip has started by now, lastClip_ stays
    // empty and there is nothing to put back later.
    lastClip_.reset();
    if (drama && bVideoStart && player && player->HasMedia())
        lastClip_ = LentClip{player->Location(), player->Time(), player->IsLooping()};
}

void PlayForm::TakeBackThePlayer() {
    // The exchange clears lent_ even when no clip was noted, so from here on the player's events
    // count as this screen's again.
    if (!std::exchange(lent_, false) || !lastClip_) return;
    VideoPlayer* player = SharedPlayer();
    if (!player) return;
    // The replay screen leaves the menu's music behind it, which has no place in a story.
    SoundExtension::StopMusic();
    // Keeps the triggers and transport keys still until the reopened clip reports its start and
    // OnClipStarted sets the flag again.
    bVideoStart = false;
    player->SetLooping(lastClip_->looping);
    player->Open(lastClip_->location, true);
    // Goes back to the noted time: a clip covered at 42.5 seconds is opened afresh and then moved
    // to 42.5, not played from its beginning.
    player->Seek(lastClip_->time);
}

void PlayForm::SetBlackShadow() {
    const std::string_view font = AssetUtility::GetTMPFontAssetName(GameManager::Localization().GetLanguage());
    // The material is looked up by the current language's font name followed by " BlackShadow".
    // Without one the labels keep the material they have.
    const FontMaterial* fontMat = FontLibrary::Get().FindMaterial(fmt::format("{} BlackShadow", font));
    if (!fontMat) return;
    for (Label* label : Object().GetAllInTree<Label>()) label->SetFontMaterial(fontMat);
}

// Needs at least one SubtitleDisplay in the form's tree and one Label below it, since it takes the
// first of each.
void PlayForm::BlankFirstSubtitles() {
    SubtitleDisplay& display = *Object().GetAllInTree<SubtitleDisplay>().at(0);
    display.SetEnabled(false);
    Label& text = *display.Object().GetAllInTree<Label>().at(0);
    text.SetFontSize(0);
    text.SetColor({0, 0, 0, 0});
    text.SetEnabled(false);
}

void PlayForm::SubscribeEvents() {
    // Without a player the other events are still subscribed, so the chat and the pop-ups can go
    // on working.
    if (VideoPlayer* player = SharedPlayer()) {
        events_.push_back(player->onEvent.Subscribe([this](VideoEvent event) { OnMediaPlayerEvent(event); }));
    }
    EventComponent& events = GameManager::Event();
    events_.push_back(events.Subscribe<PhotoPreviewFormCloseArgs>([this](const auto&) {
        // A close that hold_ claims as its own does not resume the picture from here; any other
        // close of the preview does.
        if (!hold_.TakePreviewClose()) ResumePicture();
    }));
    // Closing the chat counts as a press of the return button, and so it too does nothing while
    // returning is forbidden.
    events_.push_back(events.Subscribe<ChatCloseEventArgs>([this](const auto&) { OnClickReturn(); }));
    events_.push_back(
        events.Subscribe<ChatEventArgs>([this](const ChatEventArgs& args) { handOff_.OnChatEndEvt(args); }));
    events_.push_back(
        events.Subscribe<CSEventArgs>([this](const CSEventArgs& args) { router_.OnCSResultEvt(args.NextDramaId); }));
    // The screen that was to take over at the chapter's end has not come.
    events_.push_back(events.Subscribe<OpenUIFormFailureEventArgs>([this](const auto&) {
        // Acts only if returning had been forbidden. The exchange lifts the ban, and the button is
        // then kept in view without a timer. When another form fails to open while returning is
        // allowed, nothing changes.
        if (!std::exchange(bCanClickReturn, true)) controls_->KeepReturnShown();
    }));
}

void PlayForm::OnMediaPlayerEvent(VideoEvent event) {
    // While the player is lent, the events come from the replay's video. Without this test, the
    // end of that video would reach router_.OnClipEnd and move the story on.
    if (!drama || lent_) return;
    if (event == VideoEvent::Started) OnClipStarted();
    if (event == VideoEvent::FinishedPlaying) router_.OnClipEnd();
    if (event == VideoEvent::FinishedSeeking) {
        // The chat is set by whole seconds: a seek that ends at 42.9 passes 42.
        handOff_.SetChat(static_cast<int>(std::floor(SharedPlayer()->Time())));
        taskBanner_->RefreshCSQteFinishNum(drama, router_.scores.CSComNum);
    }
    // Runs for every event that gets this far, so the first one that is not a failure takes the
    // notice away.
    failure_->SetActive(event == VideoEvent::Failed);
    if (event == VideoEvent::Failed) controls_->KeepReturnShown();
}

void PlayForm::OnClipStarted() {
    bVideoStart = true;
    transport_->ForgetPause();
    // OnMediaPlayerEvent has already ruled out a null drama, which this line relies on.
    prompts_->GetQteData(*drama);
    controls_->SetPlayCtrlDisplay(false);
    // A wait loop may still begin after the routing has stopped.
    if (!router_.HasStopped()) controls_->SetReturnVisable(false);
    subtitlesUGUI->SetSubtitlesInfo();
    // The clip was asked for before the settings screen came up.
    if (hold_.IsPaused()) GameManager::MediaPlayer().Pause();
    hold_.OnClipStarted();
}

// Rows are compared by address. Another clip of the same drama keeps the marks of what has been
// shown, while a different drama clears them; bVideoStart falls in both cases, because a new clip
// is coming either way.
void PlayForm::SetDrama(const DRDrama& next) {
    bVideoStart = false;
    if (std::exchange(drama, &next) != &next) ResetDisplayState();
}

// Leaves `drama` and the marks of what has been shown alone. Those marks belong to
// ResetDisplayState, which SetDrama calls when the row changes and OnClose calls as well.
void PlayForm::Reset() {
    HidePlayUI();
    options_->Reset();
    subtitlesUGUI->Clear();
    router_.Reset();
    prompts_->Reset();
    clues_->Reset();
    taskBanner_->Reset();
    controls_->Reset();
    transport_->bSeekChat = false;
    handOff_.Reset();
    bVideoStart = false;
}

// Triggers fire in their second or in any later one, so marks such as bDisplayedDirectOpt are what
// stops them from firing again in the next frame. Clearing them lets the next drama show its own.
void PlayForm::ResetDisplayState() {
    bDisplayedDirectOpt = false;
    prompts_->ResetDisplayState();
    rewards_->ResetDisplayState();
    taskBanner_->bDisplayedTask = false;
    router_.bChatVideoOver = false;
    handOff_.ResetDisplayState();
}

void PlayForm::HidePlayUI() {
    controls_->SetPlayCtrlDisplay(false);
    taskBanner_->HideTask();
    options_->Hide();
}

void PlayForm::CloseMediaAndAudio() {
    GameManager::MediaPlayer().CloseMediaAndAudio();
}

// Needs a current drama. It also serves to redraw the options after a change of language.
void PlayForm::OnSetOpt() {
    bDisplayedDirectOpt = true;
    controls_->SetPlayCtrlDisplay(false);
    options_->OnSetOpt(*drama);
    // With no option to choose, no choice could ever lead on, so the router is stopped instead of
    // left waiting.
    if (options_->IsEmpty()) router_.Stop();
}

// The input is read with no clip running too, so that a failure never traps the player.
void PlayForm::OnUpdate(float, float) {
    StepAsideForTheChat();
    // Under a pop-up that came by itself the screen waits, and leaves the keys to the pop-up.
    if (hold_.Follow()) return;
    controls_->FollowPointer();
    if (Input::Get().PointerWentDown()) OnPointerPress();
    // The key is taken as it is read. When OnEscape answers false, the rest of the frame is
    // skipped, so the other keys and the triggers wait for the next one.
    if (Input::Get().TakeKey(Key::Escape) && !OnEscape()) return;
    // Null until the current clip has started. The options still read their keys then, but the
    // transport and the triggers, which need the clip's time, are passed over.
    const VideoPlayer* player = drama && bVideoStart ? SharedPlayer() : nullptr;
    if (player && !transport_->ReadKeys()) return;
    options_->ReadKeys();
    if (player) RunTriggers(*player);
}

// The chat covers the clip: its lines would only peek out around the chat, and the settings button would lie under the
// chat's close button.
void PlayForm::StepAsideForTheChat() {
    const bool covers = handOff_.IsChatOpen();
    // The exchange remembers the answer, so the lines below run only in the frame in which the
    // chat opens or closes.
    if (covers == std::exchange(chatCovers_, covers)) return;
    subtitlesUGUI->Object().Require<CanvasGroup>().SetAlpha(covers ? 0 : 1);
    Find("Controls/btn_Set").SetActive(!covers);
}

void PlayForm::OnPointerPress() {
    if (UIExtension::HasUIForm(UIFormId::ChatForm)) return;
    // The bar has to give way to options, prompts and clues, but the return button does not: a
    // press while the options are up brings back the button alone.
    const bool free = !controls_->IsPlayCtrlShown() && !options_->IsShown() && !IsTaskShown();
    if (bVideoStart && free) controls_->SetPlayCtrlVisable(true);
    if (!controls_->IsReturnShown()) controls_->SetReturnVisable(true);
}

bool PlayForm::OnEscape() {
    PlayUISound(UISound::Click);
    if (TopForm(UIGroupName::Dialog)) {
        // Of the dialogs only the chat is closed from here. For any other the key is spent and
        // this screen does nothing more in the frame.
        if (!UIExtension::HasUIForm(UIFormId::ChatForm)) return false;
        UIExtension::CloseUIForm(UIFormId::ChatForm);
        OnClickReturn();
        return false;
    }
    // Another form of the same group lies on top, so this screen must not return on its behalf.
    if (TopForm(UIGroupName::UI) != this) return false;
    OnClickReturn();
    return true;
}

// A slow frame can jump over a second, so a trigger fires in its second or in any later one.
void PlayForm::RunTriggers(const VideoPlayer& player) {
    taskBanner_->ShowCSTips(*drama, player.Time());
    const int second = static_cast<int>(player.Time());
    // The banner and the rewards get different answers only when a chat drama's own clip is over:
    // the banner is then told so, and the rewards still get false.
    taskBanner_->RunTrigger(*drama, second, AfterClipRuns(true));
    rewards_->RunTriggers(*drama, second, AfterClipRuns(false));
    const bool awaitsOptions = drama->task == TaskEnum::DirectOpt && !bDisplayedDirectOpt && !router_.IsPastDirectOpt();
    // If the options are due at second 12 and a slow frame jumps from 11.9 to 13.1, then 13 >= 12
    // still opens them. OnSetOpt sets bDisplayedDirectOpt, which keeps the next frame from opening
    // them again.
    if (awaitsOptions && second >= TriggerSecond(*drama, player.Duration())) OnSetOpt();
    if (drama->task == TaskEnum::QTE) prompts_->ShowQte(player.Time());
    handOff_.Update(player);
}

// Reads the drama's task, so it must not be called without a drama; RunTriggers, its caller, runs
// only with one.
bool PlayForm::AfterClipRuns(bool withChat) const {
    switch (drama->task) {
        case TaskEnum::DirectOpt: return router_.bDirectOptVideoOver;
        case TaskEnum::EmptySceneOpt: return router_.bEmptySceneOptVideoOver;
        case TaskEnum::CollectClues: return clues_->IsHunting();
        case TaskEnum::SingleChat:
        case TaskEnum::MultiChat:
        case TaskEnum::SpecialChat: return withChat && router_.bChatVideoOver;
        default: return false;
    }
}

void PlayForm::OnClickReturn() {
    if (!bCanClickReturn) return;
    // While a clue's clip plays, returning leads back to the hunt and not out of the story.
    if (drama && drama->task == TaskEnum::CollectClues && clues_->IsPlayingClue()) return clues_->ReturnCollectPlay();
    // Before any drama is set, as when entering the story has failed, the current story's id
    // decides which map opens.
    const DRStory* story = FindRow<DRStory>(drama ? drama->storyId : PlayerDataModel::Instance().cur_story_id);
    // A story that the tables lack has no map to return to; the screen below takes the player back instead.
    if (!story) return Close();
    UIExtension::OpenUIForm(UIFormId::StorylineForm, story->chapter);
    SoundExtension::PlayMusic(Music::Menu);
}

void PlayForm::OnClickSet() {
    PlayUISound(UISound::Click);
    UIExtension::OpenUIForm(UIFormId::SettingForm);
    // Only a running clip is paused, together with its voice. OnResume sets a paused picture going
    // again when the settings are gone.
    if (!GameManager::MediaPlayer().IsPlaying()) return;
    GameManager::MediaPlayer().Pause();
    SoundExtension::PauseManSound();
}

void PlayForm::OnSetBtnHover(SceneObject& obj) {
    PlayUISound(UISound::Hover);
    // Only the tint changes; the alpha of 0.6 is the same as in OnSetBtnHoverExit, so the button
    // does not seem to fade.
    obj.Require<Image>().SetColor({1, 0.9411765f, 0.7372549f, 0.6f});
}

void PlayForm::OnSetBtnHoverExit(SceneObject& obj) {
    obj.Require<Image>().SetColor({1, 1, 1, 0.6f});
}

// ---- Transport ----

bool PlayForm::HoldsTransportBack() const {
    // One snapshot answers for both the clue panel and the prompt.
    const InClipState inClip = InClip();
    return options_->IsShown() || inClip.cluePanelShown || inClip.promptShowing || handOff_.IsChatOpen();
}

// What the seek rules need to know of the members that play inside the clip.
PlayForm::InClipState PlayForm::InClip() const {
    const int clue = clues_->LastClue();
    // Without a drama this is the end of the map, and clueFound then rests on IsDone alone. With
    // one, a clue counts from earlier visits too: if the drama's entry lists 3 and 5 and the last
    // clue is 5, it is found even when IsDone says no.
    const auto finished = drama ? clues_->FinishedClues().find(drama->Id) : clues_->FinishedClues().end();
    return {
        .collectVideoOver = clues_->IsHunting(),
        .cluePanelShown = clues_->IsShown(),
        .clueFound = clues_->IsDone(clue) || (finished != clues_->FinishedClues().end() &&
                                              std::ranges::find(finished->second, clue) != finished->second.end()),
        .promptShowing = prompts_->IsQteShowing(),
        .chatEnd = handOff_.IsChatEnd(),
        .comValueShown = rewards_->bDisplayedComValueChange,
    };
}

// ---- end of Transport ----

}  // namespace reelpath
