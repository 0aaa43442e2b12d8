// Gives a UI group a canvas that fills the screen and sorts by the group's depth.
#pragma once

#include "engine/ui/Canvas.h"
#include "framework/ui/UIGroup.h"

namespace reelpath {

class UGuiGroupHelper : public UIGroupHelperBase {
public:
    static constexpr int DepthFactor = 10000;

    void SetDepth(int depth) override {
        auto& canvas = Object().GetOrAdd<Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(depth * DepthFactor);
    }

private:
    void Awake() override { Rect().Stretch(); }
};

}  // namespace reelpath
