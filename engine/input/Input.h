#pragma once
// What the game reads of touches, mouse, keys, axes, cursor, text and screen: a static facade over the
// process's InputState, which InputSystem brings up to date at the start of every frame. Screen positions are
// pixels from the bottom-left corner, y up (see Touch.h).

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {

/// Static access to this frame's input.
class Input {
public:
    /// The process's input state (the window and InputSystem feed it; tests may Reset it).
    static InputState& State();

    /// Number of fingers on the screen this frame (ended and cancelled ones included for their last frame).
    static int TouchCount() { return static_cast<int>(State().Touches().size()); }
    /// The touch at the index, 0 .. TouchCount() - 1; throws std::logic_error outside that range.
    static Touch GetTouch(int index);
    /// Whether a touch screen can deliver touches (the headless script can, so can SDL).
    static bool TouchSupported() { return true; }

    /// Whether a mouse is attached.
    static bool MousePresent() { return State().MousePresent(); }
    /// Mouse position, pixels from the bottom-left corner.
    static Vector2 MousePosition() { return State().MousePosition(); }
    /// Held this frame; button 0 left, 1 right, 2 middle (3, 4 side); throws std::logic_error for others.
    static bool GetMouseButton(int button) { return State().MouseButton(button); }
    /// True only in the frame the button went down.
    static bool GetMouseButtonDown(int button) { return State().MouseButtonDown(button); }
    /// True only in the frame the button went up.
    static bool GetMouseButtonUp(int button) { return State().MouseButtonUp(button); }
    /// Wheel steps this frame; y positive away from the user.
    static Vector2 MouseScrollDelta() { return State().MouseScrollDelta(); }

    /// Held this frame.
    static bool GetKey(KeyCode key) { return State().Key(key); }
    /// True only in the frame the key went down.
    static bool GetKeyDown(KeyCode key) { return State().KeyDown(key); }
    /// True only in the frame the key went up.
    static bool GetKeyUp(KeyCode key) { return State().KeyUp(key); }
    /// True while any key or mouse button is held.
    static bool AnyKey() { return State().AnyKey(); }
    /// True in the frame any key or mouse button went down.
    static bool AnyKeyDown() { return State().AnyKeyDown(); }

    /// "Mouse X" / "Mouse Y": mouse pixels this frame x 0.1; "Horizontal" / "Vertical": arrows and WASD, smoothed
    /// toward -1 .. 1 at 3 per second. Throws std::logic_error for other names.
    static float GetAxis(const std::string& name) { return State().Axis(name); }
    /// The same without smoothing.
    static float GetAxisRaw(const std::string& name) { return State().AxisRaw(name); }

    /// Whether the first finger also acts as mouse button 0 (on by default).
    static bool SimulateMouseWithTouches() { return State().SimulateMouseWithTouches(); }
    static void SetSimulateMouseWithTouches(bool on) { State().SetSimulateMouseWithTouches(on); }

    static CursorLockMode GetCursorLockState() { return State().CursorLockState(); }
    /// Locked hides the cursor and reports relative motion ("Mouse X"); Confined keeps it in the window.
    static void SetCursorLockState(CursorLockMode mode) { State().SetCursorLockState(mode); }
    static bool CursorVisible() { return State().CursorVisible(); }
    static void SetCursorVisible(bool visible) { State().SetCursorVisible(visible); }

    /// Text typed this frame (UTF-8), "\b" per backspace, "\n" per return.
    static const std::string& InputString() { return State().InputString(); }
    /// Asks the platform for text events (and an on-screen keyboard where there is one) while an input field is
    /// focused.
    static void SetTextInputActive(bool active) { State().SetTextInputActive(active); }

    /// Drawable width, pixels.
    static int ScreenWidth() { return State().Screen().pixelWidth; }
    /// Drawable height, pixels.
    static int ScreenHeight() { return State().Screen().pixelHeight; }
    /// Screen density, dots per inch; 0 when unknown.
    static float ScreenDpi() { return State().Screen().dpi; }
};

} // namespace engine
