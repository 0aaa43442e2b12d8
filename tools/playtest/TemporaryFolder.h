// A fresh folder that goes away, with all that is in it, together with this object.
#pragma once

#include <cstdlib>

#include "engine/system/Error.h"
#include "engine/system/Files.h"

namespace reelpath {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "reelpath-XXXXXX";
        if (!mkdtemp(name.data())) throw Error("cannot make a folder like {}", name);
        path_ = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const Path& Get() const { return path_; }
    Path operator/(const Path& name) const { return path_ / name; }

private:
    Path path_;
};

}  // namespace reelpath
