// The play screen: shows the current drama on the shared player, and passes the player's events, the input and the
// clip's time on to the members that each own one job. It is opened with a story id, or with nothing for the current
// story.
#pragma once

#include <optional>
#include <vector>

#include "core/form/UGuiForm.h"
#include "engine/video/VideoPlayer.h"
#include "media/ClipSubtitles.h"
#include "net/AwaitedCalls.h"
#include "play/ChatHandOff.h"
#include "play/ClueHunt.h"
#include "play/OptionPanel.h"
#include "play/PlayControls.h"
#include "play/RewardDisplays.h"
#include "play/ScreenHold.h"
#include "play/StoryRouter.h"
#include "play/TaskBanner.h"
#include "play/TimedPrompts.h"
#include "play/Transport.h"

namespace reelpath {

class PlayForm : public UGuiForm, public PlayBanners {
public:
    static void Describe(LayoutTypeBuilder<PlayForm>& type);

    // Null until a story has been entered.
    const DRDrama* Drama() const { return drama; }
    // Its clip is on its way; until that starts, the player's time is the last clip's.
    void SetDrama(const DRDrama& next);

    StoryRouter& Router() { return router_; }
    PlayControls& Controls() { return *controls_; }
    OptionPanel& Options() { return *options_; }
    TimedPrompts& Prompts() { return *prompts_; }
    ClueHunt& Clues() { return *clues_; }

    // ---- Transport ----
    Transport& Playback() { return *transport_; }
    // The options, the clue panel, a timed prompt or the chat screen have the player's attention, and the transport
    // keys leave the clip alone.
    bool HoldsTransportBack() const;
    // What the seek rules need to know of the play inside the clip, beyond the router's flags.
    struct InClipState {
        bool collectVideoOver = false;
        bool cluePanelShown = false;
        // The clue last explored is found, in this visit or an earlier one.
        bool clueFound = false;
        bool promptShowing = false;
        bool chatEnd = false;
        bool comValueShown = false;
    };
    InClipState InClip() const;
    // ---- end of Transport ----

    // ---- Reward displays, task banner and CS target ----
    RewardDisplays& Rewards() { return *rewards_; }
    TaskBanner& Banner() { return *taskBanner_; }
    bool IsExistFavorOrCombination() const override { return rewards_->IsExistFavorOrCombination(); }
    bool UpdateFavorInfo(const FavorValueChange& change) override {
        return rewards_->UpdateFavorInfo(change.characterId, change.change);
    }
    bool SetCombinationInfo(const ComValueChange& change) override { return rewards_->SetCombinationInfo(change); }
    bool SetMixCombinationInfo(const MixComValueChange& change) override {
        return rewards_->SetMixCombinationInfo(change);
    }
    // ---- end of reward displays ----

    // ---- Chat hand-off ----
    ChatHandOff& HandOff() { return handOff_; }
    // ---- end of Chat hand-off ----

    void OnSetOpt();
    // Clears the screen of all that belongs to one drama, but for its picture.
    void Reset();
    // Until the screen closes.
    void ForbidReturn() { bCanClickReturn = false; }
    void CloseMediaAndAudio();

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData&) override;
    void OnPause() override;
    void OnResume() override;
    void OnUpdate(float, float) override;
    void OnDisable() override { drama = nullptr; }

    void SetBlackShadow();
    void BlankFirstSubtitles();
    void SubscribeEvents();
    void OnMediaPlayerEvent(VideoEvent event);
    void OnClipStarted();
    // The replay screen, opened over this one, plays on the shared player: this screen's clip is put back as it was
    // when that screen has gone.
    void LendThePlayer();
    void TakeBackThePlayer();
    void ResetDisplayState();
    void HidePlayUI();

    void OnPointerPress();
    void StepAsideForTheChat();
    // False when the key was meant for a form above this one.
    bool OnEscape();
    void RunTriggers(const VideoPlayer& player);
    // The drama's own clip is over, and what follows it runs: its wait loop or its clue hunt, and with `withChat` its
    // chat.
    bool AfterClipRuns(bool withChat) const;

    void OnClickReturn();
    void OnClickSet();
    void OnSetBtnHover(SceneObject& obj);
    void OnSetBtnHoverExit(SceneObject& obj);
    void OnReturnPointEnter() { controls_->SetReturnHovered(true); }
    void OnReturnPointExit() { controls_->SetReturnHovered(false); }

    // The prompts and the clue hunt.
    void MakeTaskMembers();
    // A prompt or the clues are over the picture, and the control bar keeps out of their way.
    bool IsTaskShown() const;
    void OnClickCollectUIClose() { clues_->OnClickCollectUIClose(); }
    void OnClueEndPointEnter(SceneObject& label) { clues_->OnClueEndPointEnter(label); }
    void OnClueEndPointExit(SceneObject& label) { clues_->OnClueEndPointExit(label); }

    StoryRouter router_{*this};
    // Entering a story, passing it and every clip's address: their calls come from many places.
    AwaitedCalls waiting_;
    ChatHandOff handOff_{*this};
    // The cursor shows for the pop-up's buttons.
    ScreenHold hold_{*this, [this] { controls_->KeepMouseShown(); }};
    std::optional<PlayControls> controls_;
    std::optional<OptionPanel> options_;
    std::optional<Transport> transport_;
    std::optional<TimedPrompts> prompts_;
    std::optional<ClueHunt> clues_;
    std::optional<RewardDisplays> rewards_;
    std::optional<TaskBanner> taskBanner_;
    Subscription showCSTarget_;
    Ref<ClipSubtitles> subtitlesUGUI;
    // Why nothing plays, until the next clip shows.
    Ref<SceneObject> failure_;
    std::vector<Subscription> events_;

    const DRDrama* drama = nullptr;
    bool bCanClickReturn = true;
    bool bVideoStart = false;
    bool bDisplayedDirectOpt = false;
    bool chatCovers_ = false;
    struct LentClip {
        std::string location;
        double time = 0;
        bool looping = false;
    };
    // This screen's clip as it was when another screen last covered this one.
    std::optional<LentClip> lastClip_;
    // The shared player is the replay screen's, and its events are not this screen's.
    bool lent_ = false;
};

}  // namespace reelpath
