/*
 * Maps key codes to names and back through one constant table, which also decides which integers
 * count as codes. Name, Parse and IsCode search it from the top, and All copies its codes out in
 * table order. None has no row, so it is handled apart from the table. A code added to KeyCode
 * needs a row here too: without one it has no name, cannot be parsed by name or number, and is
 * absent from All.
 */
#include "platform/input/KeyCodeTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace Brasswick::Engine {

namespace {

struct Entry {
    KeyCode code;
    // Views a string literal, so what Name returns stays valid for the whole run.
    std::string_view name;
};

// Ascending by value.
constexpr Entry kEntries[] = {
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Clear, "Clear"},
    {KeyCode::Return, "Return"},
    {KeyCode::Pause, "Pause"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Quote, "Quote"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Period, "Period"},
    {KeyCode::Slash, "Slash"},
    {KeyCode::Alpha0, "Alpha0"},
    {KeyCode::Alpha1, "Alpha1"},
    {KeyCode::Alpha2, "Alpha2"},
    {KeyCode::Alpha3, "Alpha3"},
    {KeyCode::Alpha4, "Alpha4"},
    {KeyCode::Alpha5, "Alpha5"},
    {KeyCode::Alpha6, "Alpha6"},
    {KeyCode::Alpha7, "Alpha7"},
    {KeyCode::Alpha8, "Alpha8"},
    {KeyCode::Alpha9, "Alpha9"},
    {KeyCode::Semicolon, "Semicolon"},
    {KeyCode::Equals, "Equals"},
    {KeyCode::LeftBracket, "LeftBracket"},
    {KeyCode::Backslash, "Backslash"},
    {KeyCode::RightBracket, "RightBracket"},
    {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::A, "A"},
    {KeyCode::B, "B"},
    {KeyCode::C, "C"},
    {KeyCode::D, "D"},
    {KeyCode::E, "E"},
    {KeyCode::F, "F"},
    {KeyCode::G, "G"},
    {KeyCode::H, "H"},
    {KeyCode::I, "I"},
    {KeyCode::J, "J"},
    {KeyCode::K, "K"},
    {KeyCode::L, "L"},
    {KeyCode::M, "M"},
    {KeyCode::N, "N"},
    {KeyCode::O, "O"},
    {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},
    {KeyCode::R, "R"},
    {KeyCode::S, "S"},
    {KeyCode::T, "T"},
    {KeyCode::U, "U"},
    {KeyCode::V, "V"},
    {KeyCode::W, "W"},
    {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::Keypad0, "Keypad0"},
    {KeyCode::Keypad1, "Keypad1"},
    {KeyCode::Keypad2, "Keypad2"},
    {KeyCode::Keypad3, "Keypad3"},
    {KeyCode::Keypad4, "Keypad4"},
    {KeyCode::Keypad5, "Keypad5"},
    {KeyCode::Keypad6, "Keypad6"},
    {KeyCode::Keypad7, "Keypad7"},
    {KeyCode::Keypad8, "Keypad8"},
    {KeyCode::Keypad9, "Keypad9"},
    {KeyCode::KeypadPeriod, "KeypadPeriod"},
    {KeyCode::KeypadDivide, "KeypadDivide"},
    {KeyCode::KeypadMultiply, "KeypadMultiply"},
    {KeyCode::KeypadMinus, "KeypadMinus"},
    {KeyCode::KeypadPlus, "KeypadPlus"},
    {KeyCode::KeypadEnter, "KeypadEnter"},
    {KeyCode::KeypadEquals, "KeypadEquals"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
    {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
    {KeyCode::CapsLock, "CapsLock"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::Mouse0, "Mouse0"},
    {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},
    {KeyCode::JoystickButton0, "JoystickButton0"},
    {KeyCode::JoystickButton1, "JoystickButton1"},
    {KeyCode::JoystickButton2, "JoystickButton2"},
    {KeyCode::JoystickButton3, "JoystickButton3"},
    {KeyCode::JoystickButton4, "JoystickButton4"},
    {KeyCode::JoystickButton5, "JoystickButton5"},
    {KeyCode::JoystickButton6, "JoystickButton6"},
    {KeyCode::JoystickButton7, "JoystickButton7"},
    {KeyCode::JoystickButton8, "JoystickButton8"},
    {KeyCode::JoystickButton9, "JoystickButton9"},
    {KeyCode::JoystickButton10, "JoystickButton10"},
    {KeyCode::JoystickButton11, "JoystickButton11"},
    {KeyCode::JoystickButton12, "JoystickButton12"},
    {KeyCode::JoystickButton13, "JoystickButton13"},
    {KeyCode::JoystickButton14, "JoystickButton14"},
    {KeyCode::JoystickButton15, "JoystickButton15"},
    {KeyCode::JoystickButton16, "JoystickButton16"},
};

} // namespace

std::string_view KeyCodeTable::Name(KeyCode code)
{
    for (const Entry& entry : kEntries) {
        if (entry.code == code) return entry.name;
    }
    // None is named here because it has no row. A value in a gap, such as 300 between F12 (293)
    // and CapsLock (301), gives an empty view.
    return code == KeyCode::None ? std::string_view("None") : std::string_view();
}

// Tries a lower-case letter, then a table name, then a number. Names are case-sensitive: "Return"
// is found, "return" is not. The texts "None", "0" and "" all give None, just as an unknown name
// does, so the result alone cannot tell them apart.
KeyCode KeyCodeTable::Parse(std::string_view name)
{
    // Letter codes are their lower-case ASCII values, so "w" casts straight to 119, KeyCode::W. An
    // upper-case "W" is found in the table instead.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<KeyCode>(name[0]);
    for (const Entry& entry : kEntries) {
        if (entry.name == name) return entry.code;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole text must be a number that fits an int and has a row: "13" gives Return, while
    // "13x" stops early and "300" is in a gap. A lone digit is read as a code value, not as a
    // digit key: "5" gives None, and the key itself is "Alpha5" or "53".
    if (error == std::errc() && end == name.data() + name.size() && IsCode(value)) return static_cast<KeyCode>(value);
    return KeyCode::None;
}

// Tests membership, not a range, because the values have gaps: 301 and 303 are codes, 302 is not.
// Zero is rejected too, as None has no row.
bool KeyCodeTable::IsCode(int value)
{
    return std::any_of(std::begin(kEntries), std::end(kEntries),
                       [value](const Entry& entry) { return static_cast<int>(entry.code) == value; });
}

const std::vector<KeyCode>& KeyCodeTable::All()
{
    // Built on the first call and kept until the program exits, so callers may hold on to the
    // reference. Initialisation of a local static is thread-safe.
    static const std::vector<KeyCode> all = [] {
        std::vector<KeyCode> codes;
        // Nothing is sorted here; the ascending order callers are promised comes from the order of
        // the rows, so a new row must go in at its value's place.
        for (const Entry& entry : kEntries) codes.push_back(entry.code);
        return codes;
    }();
    return all;
}

} // namespace Brasswick::Engine
