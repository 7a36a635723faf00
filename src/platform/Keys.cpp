/*
 * Maps SDL key codes and spelt names to Key through one table, built at the first lookup and
 * unchanged after that. Both lookups scan it from the top and return the first row that fits, so a
 * key may have several rows: one for each further name or code. A key without a row can be found
 * by neither.
 */
#include "platform/Keys.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace gh {
namespace {

struct KeyRow {
    Key key;
    SDL_Keycode code;
    std::string name;
};

// Counts on the enumerators of a run standing next to each other in Key: Digit0 and 7 steps give
// Digit7. Reordering the letters, digits, keypad digits or function keys there would break the
// table.
Key Offset(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

std::vector<KeyRow> MakeKeyTable() {
    std::vector<KeyRow> rows = {
        {Key::Space, SDLK_SPACE, "Space"},
        {Key::Return, SDLK_RETURN, "Return"},
        {Key::Return, SDLK_RETURN2, "Enter"},
        {Key::Escape, SDLK_ESCAPE, "Escape"},
        {Key::Tab, SDLK_TAB, "Tab"},
        {Key::Backspace, SDLK_BACKSPACE, "Backspace"},
        {Key::Delete, SDLK_DELETE, "Delete"},
        {Key::Insert, SDLK_INSERT, "Insert"},
        {Key::Home, SDLK_HOME, "Home"},
        {Key::End, SDLK_END, "End"},
        {Key::PageUp, SDLK_PAGEUP, "PageUp"},
        {Key::PageDown, SDLK_PAGEDOWN, "PageDown"},
        {Key::Left, SDLK_LEFT, "Left"},
        {Key::Right, SDLK_RIGHT, "Right"},
        {Key::Up, SDLK_UP, "Up"},
        {Key::Down, SDLK_DOWN, "Down"},
        {Key::Minus, SDLK_MINUS, "Minus"},
        {Key::Equals, SDLK_EQUALS, "Equals"},
        {Key::Comma, SDLK_COMMA, "Comma"},
        {Key::Period, SDLK_PERIOD, "Period"},
        {Key::Slash, SDLK_SLASH, "Slash"},
        {Key::KeypadEnter, SDLK_KP_ENTER, "KeypadEnter"},
        {Key::KeypadPlus, SDLK_KP_PLUS, "KeypadPlus"},
        {Key::KeypadMinus, SDLK_KP_MINUS, "KeypadMinus"},
        {Key::LeftShift, SDLK_LSHIFT, "LeftShift"},
        {Key::RightShift, SDLK_RSHIFT, "RightShift"},
        {Key::LeftControl, SDLK_LCTRL, "LeftControl"},
        {Key::RightControl, SDLK_RCTRL, "RightControl"},
        {Key::LeftAlt, SDLK_LALT, "LeftAlt"},
        {Key::RightAlt, SDLK_RALT, "RightAlt"},
    };
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // SDL's code for a letter key is that of the small letter, while the name is the capital:
        // 'C' gives Key::C, SDLK_a + 2 and "C".
        rows.push_back({Offset(Key::A, letter - 'A'), SDLK_a + (letter - 'A'), {letter}});
    }
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string name = std::to_string(digit);
        rows.push_back({Offset(Key::Digit0, digit), SDLK_0 + digit, name});
        // A second name for the same code; a lookup by code stops at the row above, which gives
        // the same key.
        rows.push_back({Offset(Key::Digit0, digit), SDLK_0 + digit, "Digit" + name});
        // SDL puts keypad 0 after keypad 9, so 0 is a case of its own and 7 becomes SDLK_KP_1 + 6.
        rows.push_back({Offset(Key::Keypad0, digit), digit == 0 ? SDLK_KP_0 : SDLK_KP_1 + digit - 1, "Keypad" + name});
    }
    for (int number = 1; number <= 12; ++number) {
        rows.push_back({Offset(Key::F1, number - 1), SDLK_F1 + number - 1, "F" + std::to_string(number)});
    }
    return rows;
}

const std::vector<KeyRow>& KeyTable() {
    static const std::vector<KeyRow> table = MakeKeyTable();
    return table;
}

}  // namespace

Key KeyFromCode(std::int32_t code) {
    for (const KeyRow& row : KeyTable()) {
        if (row.code == code) return row.key;
    }
    return Key::None;
}

std::optional<Key> KeyFromName(std::string_view name) {
    // A string_view need not end in a null character, which SDL_strcasecmp relies on, hence the
    // copy.
    const std::string wanted(name);
    for (const KeyRow& row : KeyTable()) {
        if (SDL_strcasecmp(row.name.c_str(), wanted.c_str()) == 0) return row.key;
    }
    // "None" has no row, so that name ends here too, not as Key::None.
    return std::nullopt;
}

}  // namespace gh
