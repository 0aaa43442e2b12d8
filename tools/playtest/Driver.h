// Plays the game as a person would, by real pointer and key events, under a stepped clock. Time moves only inside
// these calls, in steps of 1/60 s. Whatever cannot be done throws an Error that says why.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/system/Engine.h"
#include "engine/system/Signal.h"
#include "engine/video/VideoPlayer.h"
#include "framework/UserData.h"

namespace reelpath {

class Driver {
public:
    using Duration = std::chrono::duration<double>;
    static constexpr Duration kStep{1.0 / 60};
    static constexpr Duration kPatience{30};

    // Turns the options into those of an engine that can be driven: offscreen, with a stepped clock.
    static EngineOptions Prepared(EngineOptions options);

    explicit Driver(Engine& engine);

    void Click(std::string_view widget);
    void Hover(std::string_view widget);
    // By pixels as a screenshot has them: x to the right, y down.
    void Drag(std::string_view widget, Vec2 distance);
    // At a pixel, y up, on whatever is there.
    void ClickAt(Vec2 point);
    void DragAt(Vec2 point, Vec2 distance);
    // Replaces the field's text.
    void Type(std::string_view widget, std::string_view text);
    // By SDL's name of the key.
    void Key(std::string_view name);
    // Directly, by the name of its UIFormId.
    void Open(std::string_view form, UserData userData = {});
    // As closing the window does.
    void Quit();

    void Step(int frames = 1);
    void Advance(Duration time);
    void WaitUntil(const std::function<bool()>& isTrue, std::string_view what, Duration patience = kPatience);
    void WaitForm(std::string_view name, Duration patience = kPatience);
    void WaitShown(std::string_view widget, Duration patience = kPatience);
    // Until the shared player has started the clip of that name.
    void WaitClip(std::string_view name, Duration patience = kPatience);

    VideoPlayer& SharedPlayer() const;
    std::vector<std::string> Forms() const;
    // The texts toasted since the last asking.
    std::vector<std::string> Toasts() { return std::exchange(toasts_, {}); }
    bool IsShown(std::string_view widget) const;
    // Of the widget's label, or of the first visible one below it.
    std::string Text(std::string_view widget) const;
    Bitmap Screenshot();

private:
    Engine& engine_;
    std::vector<std::string> toasts_;
    Subscription listening_;
};

}  // namespace reelpath
