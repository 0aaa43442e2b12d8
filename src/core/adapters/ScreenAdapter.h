// Base of the components that fit something to the screen: in their first frame, and again whenever the screen's size
// or its safe area has changed.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/system/Window.h"

namespace reelpath {

class ScreenAdapter : public Component {
protected:
    static Vec2 ScreenSize() { return Window::Get().Size(); }
    static float AspectRatio() { return ScreenSize().x / ScreenSize().y; }

    // Runs each frame; one that must not wait for its first calls it on waking.
    void CheckResolution() {
        const Box safeArea = Window::Get().SafeArea();
        if (lastSize_ == ScreenSize() && lastSafeArea_ == safeArea) return;
        lastSize_ = ScreenSize();
        lastSafeArea_ = safeArea;
        Adapt();
    }

private:
    virtual void Adapt() = 0;

    void Update() override { CheckResolution(); }

    Vec2 lastSize_{0};
    Box lastSafeArea_;
};

}  // namespace reelpath
