/*
 * Builds the services and drives them through frames. RunFrame delivers posted callbacks until the
 * frame is due, then Update moves the game on by the measured time and Draw hands the result to
 * the compositor. Layout runs twice within an Update, and a stamp of layout changes, kept between
 * calls, picks the kind of pass.
 */
#include "engine/system/Engine.h"

#include <chrono>

#include "engine/anim/Routines.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "engine/system/Background.h"
#include "engine/system/Preferences.h"
#include "engine/system/Resources.h"
#include "engine/system/SecureStorage.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/LayoutTypes.h"

namespace reelpath {
namespace {

using RealTime = std::chrono::steady_clock;

// A little under a sixtieth, so that a display that paces the frames itself is never missed.
constexpr auto kShortestFrame = std::chrono::microseconds(16'400);

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse, so one that uses
// another in its constructor must stand below it: application gives the folders to several, and
// clock tells audio whether it is stepped.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : application(options.gameFolder, options.dataFolder),
          preferences(application.DataFolder() / "preferences.json"),
          clock(options.clock),
          fonts(application.GameFolder() / "Resources"),
          window(options.window),
          audio(clock.IsStepped()),
          http(options.http, application.MediaFolder()),
          secureStorage(application.DataFolder()),
          resources(application.GameFolder() / "Resources") {}

    Application application;
    Preferences preferences;
    Clock clock;
    FontLibrary fonts;
    Window window;
    Renderer renderer;
    AudioDevice audio;
    Background background;
    HttpClient http;
    SecureStorage secureStorage;
    Resources resources;
    LayoutTypes layoutTypes;
    Compositor compositor;
    Input input;
    Tweens tweens;
    Routines routines;
    Scene scene;

    // The value of Changes::Layout() after the latest pass.
    Changes::Stamp laidOut = 0;
    RealTime::time_point lastFrame = RealTime::now();
};

Engine::Engine(const EngineOptions& options) : services_(std::make_unique<Services>(options)) {}

Engine::~Engine() {
    // The players hand their decoders to other threads to be ended, and those still use the HTTP client.
    services_->scene.Clear();
    // Clearing the tasks blocks until their threads end, because the last future of a std::async
    // waits for it. It has to happen here: http is declared after background and so would be
    // destroyed first, under work still using it.
    services_->background.Finish();
}

void Engine::Run() {
    while (!services_->application.IsQuitting()) RunFrame();
}

void Engine::RunFrame() {
    // Counted from the start of the previous frame, so one that took 10 ms leaves 6.4 ms to wait,
    // and one longer than 16.4 ms has a deadline already past.
    services_->background.DeliverUntil(services_->lastFrame + kShortestFrame);
    // Stores the new start and returns the old one, so the step covers both the work and the wait.
    const auto before = std::exchange(services_->lastFrame, RealTime::now());
    Update(std::chrono::duration<double>(services_->lastFrame - before).count());
    Draw();
}

void Engine::Update(double seconds) {
    Services& services = *services_;
    // Comes first, so that everything below sees the time of this frame.
    services.clock.Advance(seconds);
    services.audio.Update(seconds);
    services.background.Deliver();
    LayOut();  // for what was changed between frames, before the pointer meets it
    services.input.Update();
    services.scene.Update();
    services.routines.Update();
    services.tweens.Update();
    // Takes up what input, components, routines and tweens have just changed, before the frame is
    // drawn.
    LayOut();
    services.scene.EndFrame();
}

void Engine::LayOut() {
    Log::Guarded(services_->laidOut == Changes::Layout() ? AutoLayout::RebuildResized : AutoLayout::RebuildScene);
    // Read again after the pass, so that changes made by the pass itself do not count as new. It
    // is also stored when the pass threw, since Guarded swallows that; the full rebuild then waits
    // for the next change.
    services_->laidOut = Changes::Layout();
}

void Engine::Draw() {
    Log::Guarded([&] { services_->compositor.Draw(); });
}

}  // namespace reelpath
