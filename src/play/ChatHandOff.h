// The play screen's side of a chat drama: it opens the chat screen at the drama's trigger second, keeps the clip paused
// or running under it by the drama's `backgroundType`, runs the drama's loop under a chat that outlasts its clip, and
// takes the chat's message ids back for the drama's pass, which the router sends. The rules are in HandOffRules.
#pragma once

#include "core/GameEvents.h"
#include "core/content/Rows.h"
#include "engine/anim/Routine.h"

namespace reelpath {

class PlayForm;
class VideoPlayer;
struct HandOffState;
struct HandOffStep;

class ChatHandOff {
public:
    // Scaled seconds between the pause of the clip and the blurred picture that the chat opens over.
    static constexpr double kBlurWait = 0.2;
    // How long the chat waits for that picture before it opens without.
    static constexpr double kBlurTimeout = 0.5;

    explicit ChatHandOff(PlayForm& form) : form_(form) {}
    ChatHandOff(const ChatHandOff&) = delete;

    // The check of every frame while a chat drama's clip runs.
    void Update(const VideoPlayer& player);
    // Opens the chat for `drama`, over the paused clip after a blurred pause, or at once over the running one.
    void OnSetChat(const DRDrama* drama);
    // A seek has landed at `curTime`, in whole seconds.
    void SetChat(int curTime);
    // For a chat over a loop whose clip has ended.
    void PlayChatTaskVideo();
    void OnChatEndEvt(const ChatEventArgs& args);

    bool IsChatEnd() const { return bChatEnd; }
    // The chat screen is open, or about to open behind the blurred pause.
    bool IsChatOpen() const;

    // The drama's state is cleared, or the screen closes: a pending hand-off is called off.
    void Reset();
    // The drama on screen changes.
    void ResetDisplayState();
    void ResetChatData();

private:
    Routine ShowBlurBgChat(const DRDrama* drama);
    Routine BlurBg();
    void OpenChatForm(const DRDrama& drama);
    void CancelHandOver();
    void Apply(const HandOffStep& step, const DRDrama& drama);
    HandOffState State(const DRDrama& drama, int second, int trigger) const;

    PlayForm& form_;
    RoutineHandle blurWait_;
    // From the pause to the chat's opening, for a chat over the paused clip.
    bool handingOver_ = false;
    // A blurred picture is asked for and not yet taken.
    bool blurAsked_ = false;
    bool bDisplayedChat = false;
    bool bChatEnd = false;
};

}  // namespace reelpath
