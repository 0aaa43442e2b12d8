// The server's self-signed certificate for "localhost", and its key.
#pragma once

#include <filesystem>

namespace reelpath {

struct Certificate {
    // The pair in that folder, made anew when one of the two is missing.
    static Certificate In(const std::filesystem::path& folder);

    std::filesystem::path file;
    std::filesystem::path keyFile;
};

}  // namespace reelpath
