#include "engine/system/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "engine/system/Error.h"

namespace reelpath {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const Path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

}  // namespace

std::optional<Path> PathInside(const Path& folder, std::string_view name) {
    const Path relative(name);
    if (name.empty() || name.find('\0') != name.npos || relative.has_root_path()) return std::nullopt;
    for (const Path& part : relative) {
        if (part == "..") return std::nullopt;
    }
    return folder / relative;
}

bool IsFile(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string ReadFile(const Path& path) {
    const File file = Open(path, "rb");
    std::string content;
    char block[65536];
    while (file && !std::feof(file.get()) && !std::ferror(file.get())) {
        content.append(block, std::fread(block, 1, sizeof block, file.get()));
    }
    if (!file || std::ferror(file.get())) throw Error("cannot read {}: {}", path.string(), std::strerror(errno));
    return content;
}

void ReplaceFile(const Path& path, std::string_view content) {
    std::error_code ignored;  // a folder that cannot be made fails the writing below
    std::filesystem::create_directories(path.parent_path(), ignored);

    const Path draft = path.string() + ".new";
    const File file = Open(draft, "wb");
    const bool replaced = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                          std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                          std::rename(draft.c_str(), path.c_str()) == 0;
    if (!replaced) throw Error("cannot write {}: {}", path.string(), std::strerror(errno));
}

}  // namespace reelpath
