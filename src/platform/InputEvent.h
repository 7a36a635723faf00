// What the player does to the window, as plain data. Tests and the driver make the same events by hand.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Math.h"

namespace gh {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown, Left, Right, Up, Down,
    Minus, Equals, Comma, Period, Slash, KeypadEnter, KeypadPlus, KeypadMinus,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};
// clang-format on

// The key of a name as spelt above, in any case; "7" stands for Digit7 and "Enter" for Return.
std::optional<Key> KeyFromName(std::string_view name);

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,         // typed or committed by an input method
        Composition,  // an input method's unfinished text
        FocusLost,
        Minimized,
        Restored,
        Quit,
    };

    Type type = Type::PointerMove;
    Vec2 position = {};  // in the window's pixels, from its top left corner
    Vec2 wheel = {};     // notches; y is positive away from the player
    Key key = Key::None;
    bool repeat = false;
    std::string text = {};
};

}  // namespace gh
