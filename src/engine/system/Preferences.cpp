#include "engine/system/Preferences.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include "engine/system/Error.h"
#include "engine/system/Log.h"

namespace reelpath {
namespace {

// A save holds the lock for a read and a write; a program that holds it far longer is stuck, and then this save fails
// rather than the game waiting on it.
constexpr auto kLockPatience = std::chrono::seconds(1);

// An exclusive lock on a file beside the preferences, which are themselves replaced by renaming and so cannot carry
// one. Closing the file releases it, also when the program is killed.
class FileLock {
public:
    explicit FileLock(const Path& path) : file_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (file_ < 0) throw Error("cannot open {}: {}", path.string(), std::strerror(errno));
        const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
        while (flock(file_, LOCK_EX | LOCK_NB) != 0) {
            const int cause = errno;
            if (cause != EWOULDBLOCK && cause != EINTR) {
                close(file_);
                throw Error("cannot lock {}: {}", path.string(), std::strerror(cause));
            }
            if (std::chrono::steady_clock::now() > giveUp) {
                close(file_);
                throw Error("{} has been locked by another program for {} s", path.string(), kLockPatience.count());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    FileLock(const FileLock&) = delete;
    ~FileLock() { close(file_); }

private:
    int file_;
};

}  // namespace

Preferences::Preferences(Path file) : file_(std::move(file)) {
    values_ = saved_ = Load();
    RemoveOldDrafts(file_);
}

Preferences::Values Preferences::Load() const {
    if (!IsFile(file_)) return {};
    try {
        return Parse(ReadFile(file_));
    } catch (const std::exception& failure) {
        const Path aside = file_.string() + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(file_, aside, ignored);
        Log::Warning("The preferences are damaged and were set aside as {}: {}", aside.string(), failure.what());
        return {};
    }
}

Preferences::Values Preferences::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw Error("they are not a JSON object");
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number()) {
            values[key] = value.get<float>();
        } else {
            values[key] = value.get<std::string>();
        }
    }
    return values;
}

bool Preferences::Save() {
    if (values_ == saved_ && !cleared_) return true;
    try {
        std::error_code ignored;  // a folder that cannot be made fails the locking
        std::filesystem::create_directories(file_.parent_path(), ignored);
        const FileLock lock(file_.string() + ".lock");
        Write(cleared_ ? values_ : Merged(Load()));
        saved_ = values_;
        cleared_ = false;
        return true;
    } catch (const std::exception& failure) {
        // Every slider move saves: one word of it is enough, and the game goes on with what it holds.
        if (!std::exchange(failureTold_, true)) {
            Log::Warning("The settings cannot be saved in {} and are kept for this run only: {}",
                         file_.parent_path().string(), failure.what());
            onSaveFailure.Emit(failure.what());
        }
        return false;
    }
}

Preferences::Values Preferences::Merged(const Values& stored) const {
    Values merged = stored;
    for (const auto& [key, value] : saved_) {
        if (!values_.contains(key)) merged.erase(key);
    }
    for (const auto& [key, value] : values_) {
        const auto before = saved_.find(key);
        if (before == saved_.end() || before->second != value) merged[key] = value;
    }
    return merged;
}

void Preferences::Write(const Values& values) const {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        const float* number = std::get_if<float>(&value);
        if (number && !std::isfinite(*number)) continue;  // JSON has no way to write it
        std::visit([&](const auto& plain) { json[key] = plain; }, value);
    }
    ReplaceFile(file_, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace reelpath
