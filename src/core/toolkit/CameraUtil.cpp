/*
 * Gives a camera an off-centre frustum that fits a UI rectangle, whose edges are converted from
 * screen pixels to units on the near plane.
 */
#include "core/toolkit/CameraUtil.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/ui/Canvas.h"

namespace reelpath::CameraUtil {

void ApplyUIRectToCamera(const SceneObject& uiRect, Camera& modelCamera) {
    const Camera* uiCamera = Canvas::CameraOf(uiRect);
    if (!uiCamera) return;
    const Box pixels = uiCamera->ScreenBox(uiRect.Rect());
    if (pixels.IsEmpty()) return;

    const Vec2 screen = uiCamera->ScreenSize();
    const float nearPlane = modelCamera.NearPlane();
    const float unitsPerPixel = modelCamera.ViewSize(nearPlane).y / screen.y;
    // Measured from the screen's centre: on a screen 1920 wide, pixels 960 to 1920 become 0 to 960
    // before scaling.
    const Vec2 min = (pixels.min - screen / 2.f) * unitsPerPixel;
    const Vec2 max = (pixels.max - screen / 2.f) * unitsPerPixel;
    modelCamera.SetProjectionMatrix(
        PerspectiveOffCenter(min.x, max.x, min.y, max.y, nearPlane, modelCamera.FarPlane()));
}

Mat4 PerspectiveOffCenter(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    const Vec2 size(right - left, top - bottom);
    // The symmetric frustum gives scale and depth, and the third column then shifts it: left 0 and
    // right 2 give an x term of -1.
    Mat4 matrix = glm::frustumLH_NO(-size.x / 2, size.x / 2, -size.y / 2, size.y / 2, nearPlane, farPlane);
    // GLM's own off-centre terms have the sign of a camera that looks along -z.
    matrix[2].x = -(right + left) / size.x;
    matrix[2].y = -(top + bottom) / size.y;
    return matrix;
}

}  // namespace reelpath::CameraUtil
