// Builds objects from XML layouts; docs/layouts.md has the grammar. The objects come back outside the scene, for the
// caller to adopt. Any fault throws an Error that names the file and the path.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/system/Files.h"

namespace reelpath::Layout {

std::unique_ptr<SceneObject> Build(std::string_view xml, const std::string& fileName);
std::unique_ptr<SceneObject> Load(const Path& file);

// "name.xml" of the built-in resources; null when there is none.
std::unique_ptr<SceneObject> LoadResource(std::string_view name);

}  // namespace reelpath::Layout
