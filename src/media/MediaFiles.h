// Whether a file lies in the read-only assets folder.
#pragma once

#include <string>
#include <string_view>

#include "engine/system/Application.h"

namespace reelpath {

// False for a name that would leave the folder.
inline bool HasMediaFile(std::string_view name) {
    const std::optional<Path> file = PathInside(Application::Get().MediaFolder(), name);
    return file && IsFile(*file);
}

// For the log.
inline std::string MediaFilePath(std::string_view name) {
    return (Application::Get().MediaFolder() / name).string();
}

}  // namespace reelpath
