// What the framework knows of the game as a whole, and the way to end or restart it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace reelpath {

enum class ShutdownType {
    // Unloads the scene and leaves the program running.
    None,
    // Loads the first scene again.
    Restart,
    Quit,
};

class BaseComponent : public Component {
public:
    // Takes effect between two frames, so the caller may go on using the services.
    void Shutdown(ShutdownType type);

    std::string GameVersion;
    int InternalVersion = 0;
    // The resources are used as they lie, without being initialised first.
    bool EditorResourceMode = false;
};

}  // namespace reelpath
