// The keys that the game and its text inputs know. A phone's back key is Escape, and either Enter key is Return.
#pragma once

namespace reelpath {

enum class Key {
    Other,
    Escape,
    Return,
    Tab,
    Space,
    Backspace,
    Delete,
    Home,
    End,
    Left,
    Right,
    A,
    C,
    D,
    V,
    X,
    // On the main row and on the keypad alike.
    Number1,
    Number2,
    Number3,
    Number4,
    Number5,
};

struct KeyPress {
    Key key = Key::Other;
    bool control = false;
    bool shift = false;
};

}  // namespace reelpath
