// When the play screen hands a chat drama to the chat screen, as plain values: the check of every frame, the one after
// a seek has landed, and the record of the messages that the drama's pass carries.
#pragma once

#include "api/Messages.h"
#include "core/GameEvents.h"
#include "core/content/Rows.h"

namespace reelpath {

// The values of `DRDrama.backgroundType` that mean something; under any other the clip runs under the chat and stops
// at its end.
namespace ChatBackground {
// The clip pauses under the chat, which opens after a blurred pause.
constexpr int PausedClip = 1;
// The clip runs under the chat, and once it has ended the drama's loop runs there.
constexpr int Loop = 2;
}  // namespace ChatBackground

bool IsChatTask(TaskEnum task);

// What the trigger reads of a chat drama on screen.
struct HandOffState {
    // Whole seconds of the clip.
    int second = 0;
    int trigger = 0;
    int backgroundType = 0;
    bool chatVideoOver = false;
    // A transport seek has not landed yet.
    bool seekChat = false;
    // The chat has been opened on this pass over the trigger second.
    bool displayedChat = false;
    bool chatEnd = false;
    // The chat screen is open, or on its way behind the blurred pause.
    bool chatOpen = false;
    bool playing = false;
};

// The flags after the check, and what to do.
struct HandOffStep {
    bool displayedChat = false;
    bool chatEnd = false;
    // The transport's seek has landed.
    bool seekLanded = false;
    // The clip and the voice.
    bool pause = false;
    bool open = false;
    bool close = false;

    bool operator==(const HandOffStep&) const = default;
};

// Every frame. A chat that a slow frame or a seek jumped over still opens, once, while it has not ended; a time before
// the trigger arms it again.
HandOffStep ChatTrigger(const HandOffState& state);
// Once a seek has landed: at the trigger second the chat opens, or closes once it has ended; before it, the chat is
// armed again, ended or not.
HandOffStep ChatAfterSeek(const HandOffState& state);

// The ids shown per partner, in the map's order, as a pass sends them.
v1::TeamMessage GetReqChatData(const ChatEventArgs::MessageIds& ids);

}  // namespace reelpath
