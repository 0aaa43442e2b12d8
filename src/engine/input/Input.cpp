/*
 * Drains SDL's queue once a frame and sorts each event to the pointer, the focused component, the
 * window or the list of pressed keys. That list and the pointer flag describe one frame, so
 * whoever asks for them must do so between two calls of Update. A focused component takes every
 * key but Escape before it can reach the list. Mouse positions are turned from window points into
 * pixels before the pointer sees them.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "engine/system/Application.h"
#include "engine/system/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Compositor.h"

namespace reelpath {
namespace {

using SdlText = std::unique_ptr<char, decltype([](char* text) { SDL_free(text); })>;

// Relies on Number1 to Number5 being consecutive in Key: index 2 gives Number3.
Key NumberKey(int index) {
    return static_cast<Key>(static_cast<int>(Key::Number1) + index);
}

Key ToKey(const SDL_Keysym& symbol) {
    // By position, because some layouts have the digits on the shifted level.
    for (const int first : {SDL_SCANCODE_1, SDL_SCANCODE_KP_1}) {
        // Only five keys count from each start. The keypad's 3 lies two after SDL_SCANCODE_KP_1,
        // so it gives Number3 too.
        if (symbol.scancode >= first && symbol.scancode < first + 5) return NumberKey(symbol.scancode - first);
    }
    switch (symbol.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_a: return Key::A;
        case SDLK_c: return Key::C;
        case SDLK_d: return Key::D;
        case SDLK_v: return Key::V;
        case SDLK_x: return Key::X;
        default: return Key::Other;
    }
}

// Climbs to the root, so one hidden ancestor, or one canvas on the way that refuses input, is
// enough to say no.
bool CanTakeInput(const SceneObject& object) {
    const auto* canvas = object.Get<Canvas>();
    return object.IsShown() && (!canvas || canvas->ReceivesInput()) &&
           (!object.Parent() || CanTakeInput(*object.Parent()));
}

}  // namespace

void Input::Update() {
    keysDown_.clear();
    pointerWentDown_ = false;
    // Checked before the events are read, so that a component hidden since the last frame gets
    // none of this frame's typing.
    if (!focus_ || !CanTakeInput(focus_->Object())) SetFocus(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) Log::Guarded([&] { Handle(event); });
    // Comes after the events, so that hover is judged by the frame's last position, and also runs
    // when no event came.
    pointer_.RefreshHover();
}

void Input::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Get().RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_MOUSEMOTION: return pointer_.MoveTo(Window::Get().ToPixels({event.motion.x, event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(event);
        case SDL_MOUSEWHEEL: return pointer_.Scroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN: return HandleKey(event);
        case SDL_TEXTINPUT:
            if (focus_) focus_->OnText(event.text.text);
            return;
        case SDL_TEXTEDITING:
            if (focus_) focus_->OnComposition(event.edit.text);
            return;
        case SDL_TEXTEDITING_EXT:
            // SDL leaves the freeing of this text to the receiver, so it is taken over even when
            // nothing has the focus.
            if (const SdlText text(event.editExt.text); focus_) focus_->OnComposition(text.get());
            return;
    }
}

// SDL reports a finger as the left button of a mouse of its own.
void Input::HandleButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    // The press or release must count at its own position, even if no motion event came before it,
    // as with a finger.
    pointer_.MoveTo(Window::Get().ToPixels({event.button.x, event.button.y}));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        const SceneObject* hit = pointer_.Hit();
        // Dropped before the press is sent, so that a handler of the press can set a new focus and
        // keep it.
        if (focus_ && !(hit && hit->IsWithin(focus_->Object()))) SetFocus(nullptr);
        pointerWentDown_ = true;
        pointer_.Press();
    } else {
        pointer_.Release();
        // A lifted finger hovers over nothing. This must follow Release, which needs the pointer
        // present to find what was clicked.
        if (event.button.which == SDL_TOUCH_MOUSEID) pointer_.Leave();
    }
}

void Input::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    // KMOD_GUI is the Command key on a Mac, so shortcuts work there as with Ctrl.
    const KeyPress press{ToKey(symbol), (symbol.mod & (KMOD_CTRL | KMOD_GUI)) != 0, (symbol.mod & KMOD_SHIFT) != 0};
    if (focus_ && press.key != Key::Escape) {
        focus_->OnKey(press);
    } else if (!event.key.repeat) {
        keysDown_.push_back(press.key);
    }
}

void Input::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Window::Get().Refresh();
        case SDL_WINDOWEVENT_EXPOSED: return Compositor::Get().Invalidate();
        case SDL_WINDOWEVENT_LEAVE: return pointer_.Leave();
    }
}

bool Input::KeyDown(Key key) const {
    return std::ranges::find(keysDown_, key) != keysDown_.end();
}

// Removes every entry of the key, so two presses in one frame are still taken as one.
bool Input::TakeKey(Key key) {
    return std::erase(keysDown_, key) > 0;
}

// The new focus is stored before the old one is told, so Focus() already gives the new one inside
// OnFocusLost. Setting the same focus again tells nobody, but places the text rectangle anew.
void Input::SetFocus(Ref<Interactive> focus) {
    if (const auto before = std::exchange(focus_, focus); before && before != focus) before->OnFocusLost();
    if (!focus) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // Tells the input method where to put its list of candidates.
    if (const Camera* camera = Canvas::CameraOf(focus->Object())) {
        const Box box = camera->ScreenBox(focus->Rect());
        // Pixels have y up and SDL's points have y down, so the top left corner is min.x with
        // max.y. In a window 600 high at one pixel per point, a box from y 100 to 140 gets corner
        // y 460 and height 500 - 460 = 40.
        const PixelSize corner = Window::Get().FromPixels({box.min.x, box.max.y});
        const PixelSize size = PixelSize(Window::Get().FromPixels({box.max.x, box.min.y})) - corner;
        const SDL_Rect place{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&place);
    }
    SDL_StartTextInput();
}

std::string Input::Clipboard() const {
    // The string is copied out before the temporary frees SDL's buffer at the end of the
    // statement.
    return SdlText(SDL_GetClipboardText()).get();
}

void Input::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace reelpath
