// The command line that the game and the play-test driver share.
#pragma once

#include <optional>
#include <string>

#include "engine/system/Engine.h"

namespace reelpath {

struct Options {
    // None when the command line only asked for help, which has been printed. Throws an Error for a bad option.
    static std::optional<Options> Parse(int argc, const char* const* argv, const std::string& description);

    EngineOptions engine;
    // The server's origin, in place of the build's.
    std::string server = {};
};

}  // namespace reelpath
