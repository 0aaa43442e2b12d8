/*
 * Turns a pixel into a rectangle's local point through the canvas's camera, or the origin where
 * that fails.
 */
#include "engine/input/Interactive.h"

#include "engine/ui/Canvas.h"

namespace reelpath {

Vec2 Interactive::LocalPoint(const RectTransform& rect, Vec2 pixel) const {
    const Camera* camera = Canvas::CameraOf(Object());
    return camera ? camera->ScreenToLocalPoint(rect, pixel).value_or(Vec2(0)) : Vec2(0);
}

}  // namespace reelpath
