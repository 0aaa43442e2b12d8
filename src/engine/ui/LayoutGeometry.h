// The attributes that every object of a layout may have: its place, its size, its layer and whether it is active.
#pragma once

#include <string_view>

#include <pugixml.hpp>

#include "engine/scene/SceneObject.h"

namespace reelpath {

bool IsGeometryAttribute(std::string_view name);

// An image without a size takes its sprite's. Throws an Error that names the attribute.
void ApplyGeometry(pugi::xml_node element, SceneObject& object);

}  // namespace reelpath
