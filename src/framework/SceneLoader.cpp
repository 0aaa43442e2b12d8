/*
 * Builds the new objects before unloading the old scene, so a name that PathOf refuses leaves the
 * present scene untouched.
 */
#include "framework/SceneLoader.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "framework/ResourceComponent.h"

namespace reelpath {

void SceneLoader::LoadScene(const std::string& asset) {
    auto objects = Layout::Load(ResourceComponent::PathOf(asset));
    Scene::Get().Unload();
    Scene::Get().Root().Adopt(std::move(objects));
}

}  // namespace reelpath
