// Reading and replacing whole files, and keeping names inside their folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace reelpath {

using Path = std::filesystem::path;

// The path of `name` below `folder`; none for a name that is empty, absolute or has a ".." part.
std::optional<Path> PathInside(const Path& folder, std::string_view name);

bool IsFile(const Path& path);

// Throws an Error that names the file.
std::string ReadFile(const Path& path);

// Leaves either the old or the new content, wherever the program is killed, and on a failure no draft beside it.
// Several programs may replace one file at once: the last to finish wins. Makes missing folders; throws an Error.
void ReplaceFile(const Path& path, std::string_view content);

// Removes the drafts of `path` that a program killed while replacing it left behind. A draft lives for as long as
// one writing takes, so one that has not changed for a minute is nobody's.
void RemoveOldDrafts(const Path& path);

}  // namespace reelpath
