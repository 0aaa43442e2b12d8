// Finds forms and widgets by the names that scripts and tests give them.
//
// A widget is a form's name and a path, as "LoginForm:Login/InputAccount". With "**/" in front, the path may start at
// any depth.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace reelpath::Widgets {

// The forms that are shown, bottom to top. Copies of forms that stand in the world are not among them.
std::vector<SceneObject*> OpenForms();
SceneObject* TryFindForm(std::string_view name);

// Of several matches, a visible one is preferred. Null when there is none.
SceneObject* TryFind(std::string_view widget);

// These throw an Error that says what is missing.
SceneObject& FindForm(std::string_view name);
SceneObject& Find(std::string_view widget);

// Shown, and not faded out.
bool IsVisible(const SceneObject& object);

// In pixels, y up.
Box ScreenBox(const SceneObject& object);

// The centre, when a pointer there reaches the widget. Throws an Error when it is hidden, covered or off screen.
Vec2 PointToReach(std::string_view widget);
// The same for an object at hand, with nothing in place of the Error.
std::optional<Vec2> TryPointToReach(const SceneObject& object);

}  // namespace reelpath::Widgets
