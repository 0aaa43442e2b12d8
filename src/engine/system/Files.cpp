#include "engine/system/Files.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <fmt/format.h>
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

    // A name of its own for each writing, so that two programs on one folder never write into each other's draft. A
    // name can still be taken by the draft of a killed program that had this one's process id.
    static std::atomic<unsigned> writings = 0;
    Path draft;
    int file = -1;
    for (int tries = 0; file < 0 && tries < 100; ++tries) {
        draft = fmt::format("{}.{}-{}.new", path.string(), getpid(), writings++);
        file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file < 0 && errno != EEXIST) break;
    }
    if (file < 0) throw Error("cannot write {}: {}", path.string(), std::strerror(errno));

    bool written = true;
    for (size_t done = 0; written && done < content.size();) {
        const ssize_t step = write(file, content.data() + done, content.size() - done);
        if (step < 0 && errno == EINTR) continue;
        if (step == 0) errno = ENOSPC;  // a write that makes no progress names no cause of its own
        written = step > 0;
        if (written) done += step;
    }
    written = written && fsync(file) == 0;
    written = close(file) == 0 && written;
    written = written && std::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) {
        const int cause = errno;
        unlink(draft.c_str());  // a half-written draft would stay behind in the folder for good
        throw Error("cannot write {}: {}", path.string(), std::strerror(cause));
    }
    // The renaming itself lasts through a power cut only once the folder is on the disk too.
    if (const int folder =
            open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

void RemoveOldDrafts(const Path& path) {
    constexpr auto kAbandoned = std::chrono::minutes(1);
    const std::string prefix = path.filename().string() + ".";
    std::error_code failure;  // a folder that cannot be listed keeps its drafts
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), failure)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".new")) continue;
        const auto changed = std::filesystem::last_write_time(entry.path(), failure);
        if (!failure && std::filesystem::file_time_type::clock::now() - changed > kAbandoned) {
            std::filesystem::remove(entry.path(), failure);
        }
    }
}

}  // namespace reelpath
