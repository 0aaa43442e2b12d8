// Replaces the scene's objects, but for those kept across loads, with a layout's.
#pragma once

#include <string>

#include "engine/system/Service.h"

namespace reelpath {

class SceneLoader : public Service<SceneLoader> {
public:
    // Scenes are named by their path in the game folder.
    explicit SceneLoader(std::string firstScene) : firstScene_(std::move(firstScene)) {}

    // A scene that cannot be read throws an Error, and the present one stays.
    void LoadScene(const std::string& asset);
    void LoadFirstScene() { LoadScene(firstScene_); }

private:
    std::string firstScene_;
};

}  // namespace reelpath
