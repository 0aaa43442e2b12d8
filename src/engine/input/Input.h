// Reads the system's events once a frame. Pointer and text events go to the scene; keys are there to be asked for.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/system/Service.h"

union SDL_Event;

namespace reelpath {

class Input : public Service<Input> {
public:
    void Update();

    const Pointer& GetPointer() const { return pointer_; }
    // The left button, or a finger, went down in this frame.
    bool PointerWentDown() const { return pointerWentDown_; }

    // The key went down in this frame.
    bool KeyDown(Key key) const;
    // The same, but true for one caller only: a press of Escape must not close a form and then the one beneath.
    bool TakeKey(Key key);

    // The component that gets typed text and editing keys. Pressing anywhere else, or hiding it, ends that.
    Interactive* Focus() const { return focus_.Get(); }
    void SetFocus(Ref<Interactive> focus);

    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

private:
    void Handle(const SDL_Event& event);
    void HandleButton(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);

    Pointer pointer_;
    bool pointerWentDown_ = false;
    std::vector<Key> keysDown_;
    Ref<Interactive> focus_;
};

}  // namespace reelpath
