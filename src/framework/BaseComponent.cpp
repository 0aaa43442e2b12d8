#include "framework/BaseComponent.h"

#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "engine/system/Background.h"
#include "framework/SceneLoader.h"

namespace reelpath {

void BaseComponent::Shutdown(ShutdownType type) {
    // The services end with the engine. Should the quit be put off, they are still there for whoever does that.
    if (type == ShutdownType::Quit) return Application::Get().RequestQuit();

    Background::Get().Post([self = Ref(*this), type] {
        if (!self) return;  // an earlier request has done it
        type == ShutdownType::Restart ? SceneLoader::Get().LoadFirstScene() : Scene::Get().Unload();
    });
}

}  // namespace reelpath
