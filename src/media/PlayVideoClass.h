// The user data of the replay screen: which video it is to play.
#pragma once

#include <string>
#include <utility>

#include "api/Messages.h"

namespace reelpath {

struct PlayVideoClass {
    PlayVideoClass(int type, std::string video) : type(static_cast<v1::ResourceType>(type)), video(std::move(video)) {}

    v1::ResourceType type;
    std::string video;
};

}  // namespace reelpath
