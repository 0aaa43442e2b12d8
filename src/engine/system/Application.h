// The program as its host system sees it: its folders, the browser, and the way out.
#pragma once

#include <string>

#include "engine/system/Files.h"
#include "engine/system/Service.h"
#include "engine/system/Signal.h"

namespace reelpath {

struct QuitRequest {
    bool cancelled = false;
};

class Application : public Service<Application> {
public:
    // Throws an Error when the game folder is missing or the data folder cannot be made.
    Application(const Path& gameFolder, const Path& dataFolder);

    // "game" beside the folder of the executable, and "reelpath" in the user's data folder.
    static Path DefaultGameFolder();
    static Path DefaultDataFolder();

    // All content comes from here.
    const Path& GameFolder() const { return gameFolder_; }
    // Read-only videos, subtitles and the like.
    Path MediaFolder() const { return gameFolder_ / "Media"; }
    // The only place that is written to.
    const Path& DataFolder() const { return dataFolder_; }

    // Flat art looks the same at every level, so the level is only kept.
    int QualityLevel() const { return qualityLevel_; }
    void SetQualityLevel(int level) { qualityLevel_ = level; }

    // Opens an http or https address in the system browser. Anything else is refused with a warning.
    bool OpenUrl(const std::string& url) const;

    // Ends the program after this frame, unless a listener cancels.
    void RequestQuit();
    bool IsQuitting() const { return quitting_; }

    Signal<QuitRequest&> onQuitRequested;

private:
    Path gameFolder_;
    Path dataFolder_;
    int qualityLevel_ = 0;
    bool quitting_ = false;
};

}  // namespace reelpath
