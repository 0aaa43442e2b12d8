// A test message for the cloud-gaming client, which shows that the game's events reach it.
#pragma once

#include <string>

namespace reelpath {

struct HellData {
    std::string event;
    std::string name;
    int level = 0;

    std::string ToJson() const;
};

}  // namespace reelpath
