// Owns the engine's services, in the order in which they need each other, and runs the frames.
#pragma once

#include <memory>

#include "engine/http/HttpClient.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Window.h"

namespace reelpath {

struct EngineOptions {
    Path gameFolder;
    Path dataFolder;
    WindowOptions window;
    // Under a stepped clock the game is silent.
    Clock::Mode clock = Clock::Mode::Real;
    HttpOptions http = {};
};

class Engine {
public:
    // Throws an Error that names the cause.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    // Runs frames in real time until the application quits.
    void Run();
    // Waits for the next frame's turn, handling the callbacks that come meanwhile, and runs it.
    void RunFrame();

    // One frame up to its layout: callbacks, input, components, routines, tweens. It comes `seconds` after the last.
    void Update(double seconds);
    // Shows the frame, if it differs from the last one shown.
    void Draw();

private:
    struct Services;

    void LayOut();

    std::unique_ptr<Services> services_;
};

}  // namespace reelpath
