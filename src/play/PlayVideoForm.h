// The replay screen: plays one video full screen on the shared player, with its subtitles, its voice track and a small
// transport bar, and closes itself when the video ends. It is opened with a PlayVideoClass: a character's moment, a
// titbit, or the credits ("END"). It tells the server nothing; whoever opens it has done that.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/form/UGuiForm.h"
#include "engine/video/VideoPlayer.h"
#include "media/ClipSubtitles.h"
#include "media/PlayVideoClass.h"
#include "play/PlayControls.h"
#include "play/SeekRules.h"

namespace reelpath {

class PlayVideoForm : public UGuiForm {
public:
    // In seconds.
    static constexpr float cooldownTime = 0.3f;

    static void Describe(LayoutTypeBuilder<PlayVideoForm>& type);

    void OnClickReturn();
    void OnClickBack5s();
    void OnClickSkipBack();
    void OnClickPause();
    void OnClickSkipForward();
    void OnClickForward5s();

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData&) override;
    void OnPause() override;
    void OnUpdate(float, float) override;

    void PlayVideo(const PlayVideoClass& data);
    void OnMediaPlayerEvent(VideoEvent event);
    // The video cannot be had: the screen says so and keeps its Return shown.
    void OnVideoFailed();
    // False when the frame's key handling ends.
    bool ReadKeys();
    void Seek(SeekStep (*rule)(const SeekState&));

    // The bar and Return together.
    void SetPlayCtrlDisplay(bool show);
    // Shows both, and hides them again after PlayControls::hidePlayCtrlTime.
    void ShowPlayCtrlForAWhile();
    void ResetLooks();

    void OnReturnPointEnter() { controls_->SetReturnHovered(true); }
    void OnReturnPointExit() { controls_->SetReturnHovered(false); }
    void OnBack5sHoverEnter();
    void OnBack5sHoverExit();
    void OnSkipBackHoverEnter();
    void OnSkipBackHoverExit();
    void OnPauseHoverEnter() { SetPauseSprite(true); }
    void OnPauseHoverExit() { SetPauseSprite(false); }
    void OnSkipForwardHoverEnter();
    void OnSkipForwardHoverExit();
    void OnForward5sHoverEnter();
    void OnForward5sHoverExit();
    void SetPauseSprite(bool pressed);

    Ref<SceneObject> btn_Close;
    Ref<SceneObject> btn_back5s;
    Ref<SceneObject> btn_SkipBack;
    Ref<SceneObject> btn_Pause;
    Ref<SceneObject> btn_SkipForward;
    Ref<SceneObject> btn_fwd5s;
    Ref<VideoPlayer> mediaPlayer;
    Ref<SceneObject> playCtrl;
    Ref<SceneObject> failure_;
    // In Unix milliseconds.
    std::int64_t lastTime = 0;
    // The player paused the video with the pause control.
    bool pausedByPlayer_ = false;
    Ref<ClipSubtitles> subtitlesUGUI;
    // The hide routines of the bar, Return and the cursor, shared with the play screen.
    std::optional<PlayControls> controls_;
    std::vector<Subscription> events_;
};

}  // namespace reelpath
