#pragma once
// One raw input happening, from the platform (SDL events) or from a script. Events queue up in InputState and
// take effect at the next frame's input poll, in the order they arrived.

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {

/// A raw input event; which fields matter depends on the type.
struct InputEvent {
    enum class Type {
        TouchDown,   ///< finger id, position, radius, radiusVariance
        TouchMove,   ///< finger id, position
        TouchUp,     ///< finger id, position
        TouchCancel, ///< finger id
        MouseMove,   ///< position; delta when the platform reports relative motion (cursor locked)
        MouseDown,   ///< button id, position
        MouseUp,     ///< button id, position
        MouseWheel,  ///< delta: scroll steps, y positive away from the user
        KeyDown,     ///< key
        KeyUp,       ///< key
        Text,        ///< text (UTF-8)
        ReleaseAll,  ///< focus lost: every held key and button goes up, every touch is cancelled
    };

    Type type = Type::MouseMove;
    /// Finger id (touches) or button (mouse: 0 left, 1 right, 2 middle, 3 and 4 the side buttons).
    int id = 0;
    /// Pixels from the bottom-left corner of the screen.
    Vector2 position;
    /// Mouse motion in pixels (y up) or wheel steps.
    Vector2 delta;
    /// Whether delta holds the platform's relative mouse motion (otherwise it follows from positions).
    bool hasDelta = false;
    /// Contact radius, pixels; negative when the platform does not report one (an estimate is used).
    float radius = -1.0f;
    /// Contact radius variance, pixels.
    float radiusVariance = 0.0f;
    KeyCode key = KeyCode::None;
    std::string text;
};

} // namespace engine
