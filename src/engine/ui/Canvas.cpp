/*
 * Finds the camera that shows an object, and sizes a root canvas to fill its own camera's view.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasScaler.h"

namespace reelpath {
namespace {

constexpr float kDistanceFromCamera = 100;

}  // namespace

Camera* Canvas::GetCamera() const {
    return IsRoot() ? camera_.Get() : Object().Parent()->GetInParents<Canvas>()->GetCamera();
}

Camera* Canvas::CameraOf(const SceneObject& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    if (!canvas) return nullptr;
    if (Camera* own = canvas->GetCamera()) return own;
    // A canvas standing in the world has no camera of its own, so the first running one that sees
    // the object's layer is taken.
    for (Camera* camera : Camera::Running()) {
        if (camera->Sees(object.Layer())) return camera;
    }
    return nullptr;
}

void Canvas::OnEnable() {
    Registered::OnEnable();
    FitToCamera();
}

void Canvas::FitToCamera() {
    if (!camera_ || !IsRoot()) return;
    const Vec2 pixels = camera_->ScreenSize();
    const auto* scaler = Object().Get<CanvasScaler>();
    const Vec2 size = pixels / (scaler ? scaler->ScaleFactor(pixels) : 1);
    Rect().SetSize(size);
    // One scale serves all axes: a canvas 1000 units high under a view 10 high gets 0.01.
    Rect().SetScale(Vec3(camera_->ViewSize(kDistanceFromCamera).y / size.y));
    Rect().SetWorldPosition(camera_->Rect().WorldPosition() + Vec3(0, 0, kDistanceFromCamera));
}

}  // namespace reelpath
