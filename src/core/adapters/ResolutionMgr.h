// Gives a user who has never chosen a display mode the full screen.
#pragma once

#include <string_view>

#include "core/MonoSingleton.h"

namespace reelpath {

class ResolutionMgr : public MonoSingleton<ResolutionMgr> {
public:
    static constexpr std::string_view kTypeName = "ResolutionMgr";

    // Only stores the choice; it leaves the window as it is.
    void SetResolution();
};

}  // namespace reelpath
