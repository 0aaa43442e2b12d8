#include "play/HandOffRules.h"

namespace reelpath {
namespace {

// Over a loop that has begun, the clip is over for good and seeks no longer reach the chat.
bool HasLeftTheClip(const HandOffState& state) {
    return state.backgroundType != ChatBackground::PausedClip && state.chatVideoOver;
}

HandOffStep Unchanged(const HandOffState& state) {
    return {.displayedChat = state.displayedChat, .chatEnd = state.chatEnd};
}

// At the trigger, a chat still to run pauses the clip it is to pause; one that has ended is closed if it shows.
void AtTrigger(const HandOffState& state, HandOffStep& step) {
    if (state.chatEnd) {
        step.close = state.chatOpen;
        return;
    }
    step.pause = state.backgroundType == ChatBackground::PausedClip && state.playing;
}

}  // namespace

bool IsChatTask(TaskEnum task) {
    return task == TaskEnum::SingleChat || task == TaskEnum::MultiChat || task == TaskEnum::SpecialChat;
}

HandOffStep ChatTrigger(const HandOffState& state) {
    HandOffStep step = Unchanged(state);
    if (HasLeftTheClip(state)) return step;
    if (state.second < state.trigger) {
        step.displayedChat = false;
        return step;
    }
    if (state.seekChat) return step;
    AtTrigger(state, step);
    if (!state.chatEnd && !state.chatOpen && !state.chatVideoOver && !state.displayedChat) {
        step.open = step.displayedChat = true;
    }
    return step;
}

HandOffStep ChatAfterSeek(const HandOffState& state) {
    HandOffStep step = Unchanged(state);
    if (HasLeftTheClip(state)) return step;
    step.seekLanded = true;
    if (state.second < state.trigger) {
        step.chatEnd = step.displayedChat = false;
    } else if (state.second == state.trigger) {
        AtTrigger(state, step);
        // Marked as shown, so that the frame's check does not open it a second time.
        if (!state.chatEnd && !state.chatOpen) step.open = step.displayedChat = true;
    }
    return step;
}

v1::TeamMessage GetReqChatData(const ChatEventArgs::MessageIds& ids) {
    v1::TeamMessage data;
    for (const auto& [teamId, messageIds] : ids) {
        (*data.mutable_list())[teamId].mutable_message_id()->Add(messageIds.begin(), messageIds.end());
    }
    return data;
}

}  // namespace reelpath
