// Makes sound and video files for tests and benchmarks with the ffmpeg program.
#pragma once

#include <cstdlib>

#include "engine/system/Error.h"
#include "engine/system/Files.h"

namespace reelpath {

inline Path MakeWithFfmpeg(const Path& file, std::string_view arguments) {
    std::filesystem::create_directories(file.parent_path());
    const std::string command = fmt::format("ffmpeg -nostdin -v error -y {} '{}'", arguments, file.string());
    if (std::system(command.c_str()) != 0) throw Error("this failed: {}", command);
    return file;
}

}  // namespace reelpath
