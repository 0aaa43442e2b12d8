// Everything that is drawn or clicked lies under a canvas.
//
// The topmost canvas of a branch is its root. A root with a camera is sized and placed to fill that camera's view; a
// root without one stands in the world like any object. A canvas below the root may sort by an order of its own.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class Canvas : public Registered<Canvas> {
public:
    bool IsRoot() const { return !Object().Parent() || !Object().Parent()->GetInParents<Canvas>(); }

    // The root's camera; null in the world.
    Camera* GetCamera() const;
    void SetCamera(Ref<Camera> camera) { Changes::Relayout(camera_, std::move(camera)); }

    // The camera through which an object is seen; null when none sees it.
    static Camera* CameraOf(const SceneObject& object);

    // Higher orders are drawn later.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { Changes::Repaint(sortingOrder_, order); }
    bool OverridesSorting() const { return overridesSorting_; }
    void SetOverrideSorting(bool overrides) { Changes::Repaint(overridesSorting_, overrides); }

    // A promise that this canvas fills the screen, so that nothing sorted below it need be drawn.
    bool IsOpaque() const { return opaque_; }
    void SetOpaque(bool opaque) { Changes::Repaint(opaque_, opaque); }

    // Without input, the pointer passes through everything below this canvas.
    bool ReceivesInput() const { return receivesInput_; }
    void SetReceivesInput(bool receives) { Changes::Repaint(receivesInput_, receives); }

    // Fits a root with a camera to the screen.
    void FitToCamera();

protected:
    void OnEnable() override;

private:
    Ref<Camera> camera_;
    int sortingOrder_ = 0;
    bool overridesSorting_ = false;
    bool opaque_ = false;
    bool receivesInput_ = true;
};

}  // namespace reelpath
