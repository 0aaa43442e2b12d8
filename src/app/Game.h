// The whole game: the engine with the first scene loaded.
#pragma once

#include "app/Options.h"
#include "app/QuitHandler.h"
#include "framework/SceneLoader.h"

namespace reelpath {

class Game {
public:
    // Throws an Error that names the cause.
    explicit Game(const Options& options);

    Engine& GetEngine() { return engine_; }

private:
    Engine engine_;
    SceneLoader scenes_;
    QuitHandler quitHandler_;
};

}  // namespace reelpath
