// The server's command line.
#pragma once

#include <filesystem>
#include <optional>

namespace reelpath {

struct ServerOptions {
    // None when the line only asks for the help or the version, which is then printed. Throws for a bad line.
    static std::optional<ServerOptions> Parse(int argc, const char* const* argv);

    std::filesystem::path gameFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path videosFolder;
    // Where the game looks unless it is told otherwise. 0 takes a free port.
    int port = 8443;
};

}  // namespace reelpath
