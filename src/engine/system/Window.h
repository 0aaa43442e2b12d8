// The game's window and its OpenGL ES 3 context. An offscreen window needs no display.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/system/Math.h"
#include "engine/system/Service.h"

struct SDL_Window;

namespace reelpath {

struct WindowOptions {
    std::string title;
    // By default, the largest 16:9 size up to 1920x1080 that leaves room on the display.
    std::optional<PixelSize> size;
    bool offscreen = false;
};

class Window : public Service<Window> {
public:
    // Throws an Error when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);

    bool IsOffscreen() const { return offscreen_; }

    // In pixels.
    PixelSize Size() const { return size_; }
    PixelSize DisplaySize() const;

    // The part that no notch or rounded corner hides. SDL reports no insets, so the host tells them.
    Box SafeArea() const;
    void SetSafeInsets(Insets insets) { safeInsets_ = insets; }

    bool IsFullScreen() const { return fullScreen_; }
    // Covers the display at the display's own resolution.
    void SetFullScreen();
    void SetWindowed(PixelSize size);

    void SetBordered(bool bordered);
    // The top-left corner on the desktop, y down.
    PixelSize Position() const;
    void SetPosition(PixelSize position);
    // The part of the display that no task bar takes, in the same coordinates.
    Box UsableDesktop() const;
    void Minimize();
    void Maximize();

    bool IsCursorVisible() const;
    void SetCursorVisible(bool visible);

    // From the window coordinates of SDL's events to pixels with y up, and back.
    Vec2 ToPixels(Vec2 point) const;
    Vec2 FromPixels(Vec2 pixels) const;

    // Reads the size again after the system has changed it.
    void Refresh();
    void Present();

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Vec2 PixelsPerPoint() const;

    bool offscreen_;
    bool fullScreen_ = false;
    PixelSize size_{1};
    Insets safeInsets_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace reelpath
