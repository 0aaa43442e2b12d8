/*
 * Finds the forms' canvas, sizes the background over it, and repeats that when the canvas size
 * differs from the one last covered.
 */
#include "core/adapters/BgAdaptator.h"

#include <cmath>

#include "engine/scene/Scene.h"

namespace reelpath {

void BgAdaptator::Scaler() {
    const SceneObject* forms = Scene::Get().Find("UI Form Instances");
    canvas_ = forms ? forms->Get<Canvas>() : nullptr;
    if (!canvas_) return;

    covered_ = CanvasSize();
    const Vec2 texture = textureOriginSize;
    Vec2 size = glm::ceil(covered_);
    // The side that would fall short grows: a 1920x1080 texture on a 2400x1080 canvas keeps the
    // width of 2400 and becomes 1350 high.
    if (texture.x / texture.y > covered_.x / covered_.y) {
        size.x = std::ceil(texture.x * size.y / texture.y);
    } else {
        size.y = std::ceil(texture.y * size.x / texture.x);
    }
    Rect().SetSize(size);
}

void BgAdaptator::Update() {
    if (canvas_ && CanvasSize() != covered_) Scaler();
}

Vec2 BgAdaptator::CanvasSize() const {
    canvas_->FitToCamera();  // the frame's layout would come too late, and leave a gap for one frame
    return canvas_->Rect().Size();
}

}  // namespace reelpath
