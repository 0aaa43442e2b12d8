/*
 * Builds SDL events from pixels, key names and text, and pushes them for Input to read in its next
 * Update. Each event starts zeroed, and only the fields that matter are filled in. Pressing a key
 * makes no text, so typing into a component needs Type.
 */
#include "engine/input/SimulatedInput.h"

#include <string>

#include <SDL.h>

#include "engine/system/Error.h"
#include "engine/system/Window.h"
#include "engine/text/Utf8.h"

namespace reelpath::SimulatedInput {
namespace {

SDL_Event EventOf(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PushButton(Uint32 type, Vec2 pixel, Device device) {
    // SDL's mouse events hold whole points: at two pixels per point, x 101 is 50.5 and lands in
    // point 50.
    const PixelSize point = glm::floor(Window::Get().FromPixels(pixel));
    SDL_Event event = EventOf(type);
    // This id is how Input knows a finger, which stops hovering on release.
    event.button.which = device == Device::Finger ? SDL_TOUCH_MOUSEID : 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = point.x;
    event.button.y = point.y;
    Push(event);
}

bool TakePrefix(std::string_view& name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    return true;
}

}  // namespace

void Move(Vec2 pixel) {
    const PixelSize point = glm::floor(Window::Get().FromPixels(pixel));
    SDL_Event event = EventOf(SDL_MOUSEMOTION);
    event.motion.x = point.x;
    event.motion.y = point.y;
    Push(event);
}

void Press(Vec2 pixel, Device device) {
    PushButton(SDL_MOUSEBUTTONDOWN, pixel, device);
}

void Release(Vec2 pixel, Device device) {
    PushButton(SDL_MOUSEBUTTONUP, pixel, device);
}

void Wheel(Vec2 notches) {
    SDL_Event event = EventOf(SDL_MOUSEWHEEL);
    event.wheel.preciseX = notches.x;
    event.wheel.preciseY = notches.y;
    Push(event);
}

void PressKey(std::string_view name) {
    SDL_Event event = EventOf(SDL_KEYDOWN);
    SDL_Keysym& symbol = event.key.keysym;
    // The order is fixed: "Ctrl+Shift+A" works, but "Shift+Ctrl+A" leaves "Ctrl+A", which names no
    // key.
    if (TakePrefix(name, "Ctrl+")) symbol.mod |= KMOD_LCTRL;
    if (TakePrefix(name, "Shift+")) symbol.mod |= KMOD_LSHIFT;
    symbol.sym = SDL_GetKeyFromName(std::string(name).c_str());
    symbol.scancode = SDL_GetScancodeFromName(std::string(name).c_str());
    // Thrown before the first push, so a wrong name leaves the queue as it was.
    if (symbol.sym == SDLK_UNKNOWN) throw Error("there is no key named \"{}\"", name);
    Push(event);
    event.type = SDL_KEYUP;
    Push(event);
}

void Type(std::string_view text) {
    // One event per character, because an event's text holds 32 bytes; a character needs at most 4
    // and is never split.
    for (const char32_t character : ToUtf32(text)) {
        SDL_Event event = EventOf(SDL_TEXTINPUT);
        ToUtf8({&character, 1}).copy(event.text.text, sizeof event.text.text - 1);
        Push(event);
    }
}

void Compose(std::string_view text) {
    SDL_Event event = EventOf(SDL_TEXTEDITING);
    // Copies at most 31 bytes, and the zeroed event supplies the terminator. Empty text tells the
    // component that the composition is done.
    text.copy(event.edit.text, sizeof event.edit.text - 1);
    Push(event);
}

void CloseWindow() {
    Push(EventOf(SDL_QUIT));
}

}  // namespace reelpath::SimulatedInput
