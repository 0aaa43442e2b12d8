// The events by which the screens talk to each other. Fire one with GameManager::Event().Fire<Class>(sender, payload).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/event/GameEventArgs.h"

namespace reelpath {

struct EmptyEventArgs : GameEventArgs {
    GameEventArgs& Fill() { return *this; }
};

// The chat screen's close button was pressed.
struct ChatCloseEventArgs : EmptyEventArgs {};
// The shared dialog was dismissed without an answer.
struct DialogEventArgs : EmptyEventArgs {};
struct GetUserDataCallBackArgs : EmptyEventArgs {};
struct PhotoPreviewFormCloseArgs : EmptyEventArgs {};
// The animation of the roses-received pop-up has ended.
struct RewardGetEventArgs : EmptyEventArgs {};

// A chat has been played to its end.
struct ChatEventArgs : GameEventArgs {
    using MessageIds = std::map<int, std::vector<int>>;

    // Holds the very map, which must outlive the delivery and is emptied after it.
    GameEventArgs& Fill(MessageIds& data, bool isSpecial) {
        CurChatIds = &data;
        IsSpecial = isSpecial;
        return *this;
    }
    void Clear() override {
        if (CurChatIds) std::exchange(CurChatIds, nullptr)->clear();
    }

    // The messages that were shown, by conversation.
    MessageIds* CurChatIds = nullptr;
    bool IsSpecial = false;
};

// The success or failure panel has faded out.
struct CSEventArgs : GameEventArgs {
    GameEventArgs& Fill(int dramaId) {
        NextDramaId = dramaId;
        return *this;
    }
    void Clear() override { NextDramaId = 0; }

    int NextDramaId = 0;
};

// The story map has had another of the two replies of its refresh.
struct EndingEventArgs : GameEventArgs {
    GameEventArgs& Fill(int reqFinishNum) {
        ReqFinishNum = reqFinishNum;
        return *this;
    }
    void Clear() override { ReqFinishNum = 0; }

    int ReqFinishNum = 0;
};

// A character was chosen whose favor marks the story map is to show, or hide.
struct FavorEventFormCloseArgs : GameEventArgs {
    GameEventArgs& Fill(int charactreId, bool isShow) {
        CharacterId = charactreId;
        IsShow = isShow;
        return *this;
    }
    void Clear() override { CharacterId = 0; }

    int CharacterId = 0;
    bool IsShow = false;
};

struct LaunchFormUpdateTipsEventArgs : GameEventArgs {
    GameEventArgs& Fill(std::string tips) {
        Tips = std::move(tips);
        return *this;
    }
    void Clear() override { Tips.clear(); }

    std::string Tips;
};

struct LoginFormEventArgs : GameEventArgs {
    GameEventArgs& Fill(int serialId) {
        SerialId = serialId;
        return *this;
    }
    void Clear() override { SerialId = 0; }

    int SerialId = 0;
};

struct PlayFormEventArgs : GameEventArgs {
    GameEventArgs& Fill(int storyId, int nextStoryId) {
        StoryId = storyId;
        NextStoryId = nextStoryId;
        return *this;
    }
    void Clear() override { StoryId = 0; }

    int StoryId = 0;
    int NextStoryId = 0;
};

// The server has confirmed the purchase of a titbit.
struct TitbitUnlockEventArgs : GameEventArgs {
    GameEventArgs& Fill(int titbitId) {
        TitbitId = titbitId;
        return *this;
    }
    void Clear() override { TitbitId = 0; }

    int TitbitId = 0;
};

}  // namespace reelpath
