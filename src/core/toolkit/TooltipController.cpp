/*
 * Puts the tooltip at the pointer but inside its canvas, or leaves it alone when no camera or no
 * point on the canvas is found.
 */
#include "core/toolkit/TooltipController.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace reelpath {

void TooltipController::SetPos() {
    SceneObject& tip = tooltip ? *tooltip : Object();
    const Camera* camera = Canvas::CameraOf(tip);
    if (!camera) return;
    const RectTransform& canvas = tip.GetInParents<Canvas>()->Rect();
    const auto pointer = camera->ScreenToLocalPoint(canvas, Input::Get().GetPointer().Position());
    if (!pointer) return;

    const Box room = canvas.LocalBox();
    const Box own = tip.Rect().LocalBox();
    // With room from -500 to 500 and a tip from 0 to 200, a pointer at 400 gives 300. The lower
    // bound wins for a tip larger than the canvas.
    const Vec2 place = glm::max(glm::min(*pointer, room.max - own.max), room.min - own.min);
    tip.Rect().SetWorldPosition(canvas.LocalToWorld() * Vec4(place, 0, 1));
}

}  // namespace reelpath
