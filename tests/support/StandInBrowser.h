// The browser is whatever the desktop opens addresses with: while this lives, a stand-in "xdg-open" comes first on
// the PATH and notes the address it was asked to open.
#pragma once

#include <string>

#include "playtest/TemporaryFolder.h"

namespace reelpath {

class StandInBrowser {
public:
    StandInBrowser();
    StandInBrowser(const StandInBrowser&) = delete;
    ~StandInBrowser();

    // The address it was asked for; empty when none came within two seconds. The browser runs as a process of its
    // own, so this waits in real time.
    std::string AskedUrl() const;

private:
    TemporaryFolder bin_;
    std::string path_;
};

}  // namespace reelpath
