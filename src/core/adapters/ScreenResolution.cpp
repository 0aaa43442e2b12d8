/*
 * Places, fills, minimizes and maximizes the window directly, and uses routines for what takes
 * several frames: dragging and delayed calls.
 */
#include "core/adapters/ScreenResolution.h"

#include "engine/input/Input.h"
#include "engine/system/Window.h"

namespace reelpath {

void ScreenResolution::SetWindow(TitleBar titleBar, PixelSize size, PixelSize center) {
    Window& window = Window::Get();
    window.SetWindowed(size);
    window.SetBordered(titleBar == TitleBar::Show);
    window.SetPosition(center - size / 2);
}

void ScreenResolution::FillDesktop() {
    const Box desktop = Window::Get().UsableDesktop();
    const PixelSize size = desktop.Size();
    // SetWindow takes a centre and subtracts half the size again, so the window's corner lands on
    // the desktop's.
    SetWindow(TitleBar::Hide, size, PixelSize(desktop.min) + size / 2);
}

void ScreenResolution::Minimize() {
    Window::Get().Minimize();
}

void ScreenResolution::Maximize() {
    Window::Get().Maximize();
}

void ScreenResolution::DragWindow() {
    // Ends an earlier drag first, so that two routines never move the window at once.
    drag_.Stop();
    drag_ = StartRoutine(FollowPointer());
}

Routine ScreenResolution::FollowPointer() {
    Window& window = Window::Get();
    const Pointer& pointer = Input::Get().GetPointer();
    // The point of the window that was grabbed. Each move brings it back under the pointer:
    // gripped at x 50 and now at 60, the window goes 10 to the right.
    const Vec2 grip = window.FromPixels(pointer.Position());
    Vec2 last = grip;
    while (pointer.IsDown()) {
        // Moving the window sends no pointer event, so a position that was already followed must not count again.
        const Vec2 now = window.FromPixels(pointer.Position());
        if (now != last) window.SetPosition(window.Position() + PixelSize(glm::round(now - grip)));
        last = now;
        co_await NextFrame();
    }
}

Routine ScreenResolution::Delayed(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    if (action) action();
}

}  // namespace reelpath
