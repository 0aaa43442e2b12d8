#include "app/Game.h"

#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "engine/ui/Layout.h"

namespace reelpath {

Game::Game(const Options& options) : engine_(options.engine) {
    Scene::Get().Root().Adopt(Layout::Load(Application::Get().GameFolder() / "Resources/Scenes/Main.xml"));
}

}  // namespace reelpath
