// While it lives, a file in the folder cannot be replaced. The folder is made read-only; root writes there all the
// same, so for root a folder stands in the file's place instead, which no file can be renamed over; the file comes
// back after.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include "engine/system/Files.h"

namespace reelpath {

class ReadOnlyFolder {
public:
    ReadOnlyFolder(Path folder, const Path& name) : folder_(std::move(folder)), blocker_(folder_ / name) {
        if (geteuid() == 0) {
            std::error_code absent;
            std::filesystem::rename(blocker_, Aside(), absent);
            std::filesystem::create_directories(blocker_ / "in the way");
        } else {
            chmod(folder_.c_str(), 0555);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        if (geteuid() == 0) {
            std::error_code ignored;
            std::filesystem::remove_all(blocker_, ignored);
            std::filesystem::rename(Aside(), blocker_, ignored);
        } else {
            chmod(folder_.c_str(), 0755);
        }
    }

private:
    Path Aside() const { return blocker_.string() + ".aside"; }

    Path folder_;
    Path blocker_;
};

}  // namespace reelpath
