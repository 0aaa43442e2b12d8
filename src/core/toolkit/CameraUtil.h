// Narrows a perspective camera's view to a part of the screen.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace reelpath::CameraUtil {

// The camera then draws, over all of its target, what it would show of a whole screen behind the UI object's
// rectangle. Nothing changes when that rectangle is empty or no camera sees it.
void ApplyUIRectToCamera(const SceneObject& uiRect, Camera& modelCamera);

// The four edges are measured on the near plane.
Mat4 PerspectiveOffCenter(float left, float right, float bottom, float top, float nearPlane, float farPlane);

}  // namespace reelpath::CameraUtil
