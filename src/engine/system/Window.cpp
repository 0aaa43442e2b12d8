/*
 * Wraps one SDL window and its context, and keeps its size in pixels in `size_`, on which the safe
 * area and the coordinate conversions rest. Changes of mode go to SDL first and end in Refresh,
 * which reads back the size that SDL really gave and marks the layout as changed. Offscreen,
 * `size_` is simply the size asked for, and SDL's small window is not consulted.
 */
#include "engine/system/Window.h"

#include <string_view>

#include <SDL.h>

#include "engine/scene/Changes.h"
#include "engine/system/Error.h"

namespace reelpath {
namespace {

constexpr PixelSize kFullHd{1920, 1080};

// The size must be smaller than the display on both sides: a 1920x1080 display gives 1600x900, and
// a 1600x900 one gives 1280x720. That last size is also the answer for smaller displays.
PixelSize DefaultSize(PixelSize display) {
    for (const PixelSize size : {kFullHd, PixelSize(1600, 900)}) {
        if (size.x < display.x && size.y < display.y) return size;
    }
    return {1280, 720};
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // Override priority, because a SDL_VIDEODRIVER in the environment would beat an ordinary hint
    // and "offscreen" must win.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A headless process is there to be scripted, and must die of the signals that scripts send.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("no display can be opened: {}", SDL_GetError());

    // Without a display SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw Error("no display can be opened: neither DISPLAY nor WAYLAND_DISPLAY names a running one");
    }
    SDL_StopTextInput();
}

// `video_` is declared before the window and the context, so they are destroyed first and SDL
// quits last, also when the Window constructor throws halfway.
Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowOptions& options)
    : offscreen_(options.offscreen),
      video_(options.offscreen),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    // SDL picks the pixel format when it creates the window, so the attributes must be set before
    // that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    size_ = options.size.value_or(offscreen_ ? kFullHd : DefaultSize(DisplaySize()));
    // Offscreen frames go to a render target, so that window's own surface is never used.
    const PixelSize surface = offscreen_ ? PixelSize(16) : size_;
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, surface.x,
                                   surface.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw Error("cannot open a window: {}", SDL_GetError());
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw Error("OpenGL ES 3 is not available: {}", SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    Refresh();
}

PixelSize Window::DisplaySize() const {
    SDL_DisplayMode mode;
    // The constructor asks for the display before there is a window, and then gets the first one.
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_.get()) : 0;
    if (offscreen_ || SDL_GetDesktopDisplayMode(display, &mode) != 0) return kFullHd;
    return {mode.w, mode.h};
}

// In pixels with y up: on 1920x1080, insets of 100 left and 50 top give the corners (100, 0) and
// (1920, 1030).
Box Window::SafeArea() const {
    return {{safeInsets_.left, safeInsets_.bottom}, Vec2(size_) - Vec2(safeInsets_.right, safeInsets_.top)};
}

void Window::SetFullScreen() {
    fullScreen_ = true;
    if (offscreen_) {
        size_ = DisplaySize();
    } else {
        // X without a window manager leaves the window as it was, though SDL then reports the display's size; so the
        // window first covers the display itself, which a window manager's full screen then takes over.
        SDL_Rect display{0, 0, DisplaySize().x, DisplaySize().y};
        // Adds the display's place on the desktop; if it fails, the rectangle at the origin stays.
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &display);
        SDL_SetWindowPosition(window_.get(), display.x, display.y);
        SDL_SetWindowSize(window_.get(), display.w, display.h);
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    Refresh();
}

void Window::SetWindowed(PixelSize size) {
    fullScreen_ = false;
    size_ = glm::max(size, 1);
    if (!offscreen_) {
        SDL_SetWindowFullscreen(window_.get(), 0);
        SDL_SetWindowSize(window_.get(), size_.x, size_.y);
        // After the resize, so that the new size is the one centred.
        SetPosition(PixelSize(SDL_WINDOWPOS_CENTERED));
    }
    Refresh();
}

void Window::SetBordered(bool bordered) {
    SDL_SetWindowBordered(window_.get(), bordered ? SDL_TRUE : SDL_FALSE);
}

PixelSize Window::Position() const {
    PixelSize position;
    SDL_GetWindowPosition(window_.get(), &position.x, &position.y);
    return position;
}

void Window::SetPosition(PixelSize position) {
    SDL_SetWindowPosition(window_.get(), position.x, position.y);
}

Box Window::UsableDesktop() const {
    SDL_Rect bounds;
    if (offscreen_ || SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &bounds) != 0) {
        return {{0, 0}, DisplaySize()};
    }
    // Here y runs down as in Position, so the first corner is the top left.
    return {Vec2(bounds.x, bounds.y), Vec2(bounds.x + bounds.w, bounds.y + bounds.h)};
}

void Window::Minimize() {
    SDL_MinimizeWindow(window_.get());
}

void Window::Maximize() {
    SDL_MaximizeWindow(window_.get());
}

bool Window::IsCursorVisible() const {
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

void Window::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// Above 1 on high-density displays: 2560 pixels across 1280 points give 2. Offscreen, the ratio to
// the 16x16 window would mean nothing.
Vec2 Window::PixelsPerPoint() const {
    if (offscreen_) return {1, 1};
    PixelSize points;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    return Vec2(size_) / Vec2(glm::max(points, 1));
}

Vec2 Window::ToPixels(Vec2 point) const {
    // The half moves from the point's corner to its centre. At a height of 1080 and a ratio of 1,
    // the point (0, 0) becomes (0.5, 1079.5).
    const Vec2 fromTop = (point + 0.5f) * PixelsPerPoint();
    return {fromTop.x, size_.y - fromTop.y};
}

Vec2 Window::FromPixels(Vec2 pixels) const {
    // Does not take the half off again: (0.5, 1079.5) gives (0.5, 0.5), which lies within the
    // point (0, 0).
    return Vec2(pixels.x, size_.y - pixels.y) / PixelsPerPoint();
}

void Window::Refresh() {
    if (!offscreen_) SDL_GL_GetDrawableSize(window_.get(), &size_.x, &size_.y);
    // At least 1 on each side, so a division by the size never meets zero.
    size_ = glm::max(size_, 1);
    Changes::MarkLayout();
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace reelpath
