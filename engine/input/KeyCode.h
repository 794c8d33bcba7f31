#pragma once
// Keys of the keyboard by their meaning on the current layout (the letter printed on the key, not its position).
// Printable and control keys carry their ASCII value (letters lower case); the others are numbered from 256.
// The values are stable: recorded inputs store them.

#include <optional>
#include <string_view>

namespace engine {

/// A keyboard key; None for keys the game does not name.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 256,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    KeypadEnter,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1 = 300,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

/// One more than the largest KeyCode value: the size of per-key tables.
inline constexpr int KEY_CODE_COUNT = 312;

/// The key's name as scripts and settings write it ("Space", "A", "Alpha1", "LeftShift", "F5"); "None" for None.
std::string_view KeyCodeName(KeyCode key);
/// The key of that name (as KeyCodeName gives it); none for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

} // namespace engine
