// The play screen's five transport controls on the control bar, and the keys that reach them: pause, skip back, back
// 5 s, forward 5 s and skip forward. Where each seek may go is the business of SeekRules; this class reads the
// screen's state for them, acts on the shared player and keeps the buttons' looks.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/system/Signal.h"
#include "media/ClipSubtitles.h"
#include "play/SeekRules.h"

namespace reelpath {

class PlayForm;

class Transport {
public:
    // Seconds between two accepted key presses.
    static constexpr float cooldownTime = 0.1f;

    explicit Transport(PlayForm& form);
    Transport(const Transport&) = delete;

    // The transport keys of one frame. False when a key came too soon after the last one: the frame ends there.
    bool ReadKeys();

    void OnClickPause();
    void OnClickSkipBack();
    void OnClickBack5s();
    void OnClickForward5s();
    void OnClickSkipForward();

    // The seeks themselves, for the screen's test button too; they do nothing without a drama.
    void SetSkipBackControl();
    void SetSkipBack5sControl();
    void SetSkipForward5sControl();
    void SetSkipForwardControl();

    // Whenever the bar is shown or hidden: all five unpressed, which also settles whether the forward buttons take
    // clicks, and the subtitles out of the bar's way.
    void OnPlayCtrlDisplay(bool shown);
    void ResetLooks();
    bool CanSeekForward() const;
    // The player paused the clip with the pause control, and it still stands.
    bool IsPausedByPlayer() const;
    // For a new clip, which plays.
    void ForgetPause() { pausedByPlayer_ = false; }

    // A seek is under way on a chat drama; the chat hand-off clears it when the seek has landed.
    bool bSeekChat = false;

private:
    using SeekRule = SeekStep (*)(const SeekState&);

    void Seek(SeekRule rule);
    SeekState State() const;
    bool IsClueFound() const;
    // After a click: the pause sprite, unpressed, while the bar shows.
    void SettlePauseLook();

    void SetPauseSprite(bool bPress);
    void SetSkipBackSprite(bool bPress);
    void SetBack5sSprite(bool bPress);
    void SetSkipForwardSprite(bool bPress);
    void SetForward5sSprite(bool bPress);
    void SetForwardSprite(SceneObject& button, std::string_view name, bool bPress);
    static void SetSprite(SceneObject& button, std::string_view name);

    PlayForm& form_;
    Ref<SceneObject> btn_Pause;
    Ref<SceneObject> btn_skipback;
    Ref<SceneObject> btn_back5s;
    Ref<SceneObject> btn_fwd5s;
    Ref<SceneObject> btn_SkipForward;
    Ref<ClipSubtitles> subtitles_;
    // In Unix milliseconds.
    std::int64_t lastTime = 0;
    bool pausedByPlayer_ = false;
    std::vector<Subscription> handlers_;
};

}  // namespace reelpath
