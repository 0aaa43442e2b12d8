// The events that the framework itself fires.
#pragma once

#include <string>

#include "framework/UserData.h"
#include "framework/event/GameEventArgs.h"

namespace reelpath {

// How the loading, opening or closing of something named has turned out.
struct AssetEventArgs : GameEventArgs {
    GameEventArgs& Fill(std::string what = {}, UserData data = {}, std::string cause = {}) {
        name = std::move(what);
        userData = std::move(data);
        errorMessage = std::move(cause);
        return *this;
    }

    void Clear() override { Fill(); }

    // Of a table, config or dictionary; for a form, its asset path.
    std::string name;
    UserData userData;
    // Only for a failure.
    std::string errorMessage;
};

struct ResourceInitCompleteEventArgs : AssetEventArgs {};
struct LoadDataTableSuccessEventArgs : AssetEventArgs {};
struct LoadDataTableFailureEventArgs : AssetEventArgs {};
struct LoadConfigSuccessEventArgs : AssetEventArgs {};
struct LoadDictionarySuccessEventArgs : AssetEventArgs {};
struct OpenUIFormSuccessEventArgs : AssetEventArgs {};
struct OpenUIFormFailureEventArgs : AssetEventArgs {};
struct CloseUIFormCompleteEventArgs : AssetEventArgs {};

}  // namespace reelpath
