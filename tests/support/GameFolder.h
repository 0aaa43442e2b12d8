// A game folder that links to every file of the built one, so that a test can add, replace and remove some.
#pragma once

#include "playtest/TemporaryFolder.h"

namespace reelpath {

class GameFolder : public TemporaryFolder {
public:
    GameFolder() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(REELPATH_GAME_DIR)) {
            const Path twin = Get() / entry.path().lexically_relative(REELPATH_GAME_DIR);
            entry.is_directory() ? void(fs::create_directory(twin)) : fs::create_symlink(entry, twin);
        }
    }

    // Takes the place of the link, and leaves the built file alone.
    void Write(const Path& name, std::string_view content) const { ReplaceFile(Get() / name, content); }
    void Remove(const Path& name) const { std::filesystem::remove_all(Get() / name); }
};

}  // namespace reelpath
