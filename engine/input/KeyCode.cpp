/*
 * Converts keys to names and back. Letters and digits are computed from their offset within a
 * contiguous run of enum values, while the remaining keys are found by a linear search of one
 * table. Both directions read the same digit and key tables, so a key added there works both ways.
 * The returned views point at string literals and stay valid for the whole run.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>
#include <utility>

namespace engine {

namespace {

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

// Keys whose name is not a single letter or digit.
constexpr std::array NAMED_KEYS = {
    NamedKey{KeyCode::None, "None"},
    NamedKey{KeyCode::Backspace, "Backspace"},
    NamedKey{KeyCode::Tab, "Tab"},
    NamedKey{KeyCode::Return, "Return"},
    NamedKey{KeyCode::Escape, "Escape"},
    NamedKey{KeyCode::Space, "Space"},
    NamedKey{KeyCode::Delete, "Delete"},
    NamedKey{KeyCode::UpArrow, "UpArrow"},
    NamedKey{KeyCode::DownArrow, "DownArrow"},
    NamedKey{KeyCode::RightArrow, "RightArrow"},
    NamedKey{KeyCode::LeftArrow, "LeftArrow"},
    NamedKey{KeyCode::Insert, "Insert"},
    NamedKey{KeyCode::Home, "Home"},
    NamedKey{KeyCode::End, "End"},
    NamedKey{KeyCode::PageUp, "PageUp"},
    NamedKey{KeyCode::PageDown, "PageDown"},
    NamedKey{KeyCode::KeypadEnter, "KeypadEnter"},
    NamedKey{KeyCode::LeftShift, "LeftShift"},
    NamedKey{KeyCode::RightShift, "RightShift"},
    NamedKey{KeyCode::LeftControl, "LeftControl"},
    NamedKey{KeyCode::RightControl, "RightControl"},
    NamedKey{KeyCode::LeftAlt, "LeftAlt"},
    NamedKey{KeyCode::RightAlt, "RightAlt"},
    NamedKey{KeyCode::F1, "F1"},
    NamedKey{KeyCode::F2, "F2"},
    NamedKey{KeyCode::F3, "F3"},
    NamedKey{KeyCode::F4, "F4"},
    NamedKey{KeyCode::F5, "F5"},
    NamedKey{KeyCode::F6, "F6"},
    NamedKey{KeyCode::F7, "F7"},
    NamedKey{KeyCode::F8, "F8"},
    NamedKey{KeyCode::F9, "F9"},
    NamedKey{KeyCode::F10, "F10"},
    NamedKey{KeyCode::F11, "F11"},
    NamedKey{KeyCode::F12, "F12"},
};

// Indexed by distance from KeyCode::A, so the order must follow the enum: C is 99, 99 - 97 = 2,
// which picks "C".
constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The position in this array is the digit itself, added to or subtracted from Alpha0.
constexpr std::array<std::string_view, 10> DIGITS = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                                     "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};

} // namespace

std::string_view KeyCodeName(KeyCode key) {
    const int value = static_cast<int>(key);
    if (value >= static_cast<int>(KeyCode::A) && value <= static_cast<int>(KeyCode::Z)) {
        return LETTERS.substr(static_cast<std::size_t>(value - static_cast<int>(KeyCode::A)), 1);
    }
    if (value >= static_cast<int>(KeyCode::Alpha0) && value <= static_cast<int>(KeyCode::Alpha9)) {
        return DIGITS[static_cast<std::size_t>(value - static_cast<int>(KeyCode::Alpha0))];
    }
    for (const NamedKey& named : NAMED_KEYS) {
        if (named.key == key) {
            return named.name;
        }
    }
    // A value outside the enum, such as 200, also ends here, so the result alone does not tell it
    // from KeyCode::None.
    return "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Upper case only, although the enum values are lower-case ASCII: "C" gives 97 + 2 = 99, while
    // "c" matches nothing and yields nullopt.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    }
    // "Alpha3" matches at i = 3 and gives 48 + 3 = 51; a bare "3" is not a key name.
    for (std::size_t i = 0; i < DIGITS.size(); ++i) {
        if (DIGITS[i] == name) {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + static_cast<int>(i));
        }
    }
    // "None" is in the table, so it returns KeyCode::None rather than an empty optional.
    for (const NamedKey& named : NAMED_KEYS) {
        if (named.name == name) {
            return named.key;
        }
    }
    return std::nullopt;
}

} // namespace engine
