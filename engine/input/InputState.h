#pragma once
// The per-frame input record the game reads through the Input facade: touches, mouse, keys, axes, text, screen.
//
// Raw events (from SDL through HandleSdlEvent, from an InputScript, or queued directly) wait in a queue;
// Update(), called once per frame at the input poll (InputSystem), first ages the previous frame's state (edges
// cleared, ended touches removed, the others Stationary) and then applies the queued events. A key, mouse button
// or finger changes at most once per frame: a press and a release that arrive within the same frame are shown on
// two frames, so the game never misses a short tap. Everything here runs on the main thread.

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

/// How the cursor is held by the window.
enum class CursorLockMode { None, Locked, Confined };

/// The screen the game draws to.
struct ScreenInfo {
    /// Drawable size, pixels.
    int pixelWidth = 1280;
    int pixelHeight = 720;
    /// Window size in the platform's window units (equal to pixels unless the display scales).
    int windowWidth = 1280;
    int windowHeight = 720;
    /// Dots per inch of a handheld touch screen; 0 when the platform does not know, and on a desktop, where a
    /// monitor's density says nothing about how far the hand moves (see InputState::ReportedDensity).
    float dpi = 0.0f;
};

/// Per-frame input state plus the queue of raw events that feeds it.
class InputState {
public:
    /// Mouse buttons tracked: 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
    static constexpr int MOUSE_BUTTONS = 5;
    /// Scale from mouse pixels per frame to the "Mouse X" / "Mouse Y" axes.
    static constexpr float MOUSE_AXIS_SENSITIVITY = 0.1f;
    /// Speed at which "Horizontal" / "Vertical" move toward a held direction and back to rest, units per second.
    static constexpr float KEY_AXIS_SPEED = 3.0f;
    /// Longest pause between two taps that still counts them together, seconds.
    static constexpr float MULTI_TAP_SECONDS = 0.5f;

    /// Queues a raw event for the next Update.
    void Queue(InputEvent event);
    /// Translates an SDL event into queued events; true when it was an input event (consumed or dropped).
    /// Mouse events SDL makes from touches and touch events it makes from the mouse are dropped, so one finger
    /// never counts twice (with SimulateMouseWithTouches the mouse is derived from touches here instead).
    bool HandleSdlEvent(const SDL_Event& event);
    /// Reads the drawable size, window size and (on a handheld) display DPI of the window into the screen info.
    void SetScreenFromSdlWindow(SDL_Window* window);
    /// The density the screen info carries for a display of the platform (SDL's platform name) that reports
    /// displayDpi: the display's own on a phone or tablet, where a swipe covers inches of the screen itself; 0 on a
    /// desktop, where a mouse drag (or a finger on a monitor) covers a share of the window whatever the monitor's
    /// density, and where the density reported is often a default rather than the monitor's.
    static float ReportedDensity(const char* platform, float displayDpi);
    /// Applies cursor lock and visibility to SDL when they changed and SDL's video is up.
    void ApplyCursorToSdl();

    /// Plays the script: its frame 0 is the next Update. Replaces a script that is still playing.
    void PlayScript(InputScript script);
    /// True while a script has steps left.
    bool ScriptPlaying() const { return scriptNext < script.Steps().size(); }

    /// Ages last frame's state and applies queued and scripted events; nowSeconds is unscaled time.
    void Update(double nowSeconds);
    /// Back to the state of a fresh start (no touches, nothing held, empty queue, no script), keeping the screen.
    void Reset();

    // ---- what the game reads ----
    /// Touches this frame, in the order the fingers landed.
    const std::vector<Touch>& Touches() const { return touches; }
    bool MousePresent() const { return mousePresent; }
    /// Tells whether a mouse is attached (desktop: yes).
    void SetMousePresent(bool present) { mousePresent = present; }
    /// Pixels from the bottom-left corner.
    Vector2 MousePosition() const { return mousePosition; }
    /// Mouse movement this frame, pixels (y up).
    Vector2 MouseDelta() const { return mouseDelta; }
    /// Wheel steps this frame; y positive away from the user.
    Vector2 MouseScrollDelta() const { return scrollDelta; }
    bool MouseButton(int button) const { return mouseHeld[CheckedButton(button)]; }
    bool MouseButtonDown(int button) const { return mouseDown[CheckedButton(button)]; }
    bool MouseButtonUp(int button) const { return mouseUp[CheckedButton(button)]; }
    bool Key(KeyCode key) const { return keyHeld[CheckedKey(key)]; }
    bool KeyDown(KeyCode key) const { return keyDown[CheckedKey(key)]; }
    bool KeyUp(KeyCode key) const { return keyUp[CheckedKey(key)]; }
    /// True while any key or mouse button is held.
    bool AnyKey() const;
    /// True in the frame any key or mouse button went down.
    bool AnyKeyDown() const;
    /// Smoothed named axis ("Mouse X", "Mouse Y", "Horizontal", "Vertical"); throws std::logic_error otherwise.
    float Axis(const std::string& name) const;
    /// Unsmoothed named axis: -1, 0 or 1 for the key axes.
    float AxisRaw(const std::string& name) const;
    /// Text typed this frame (UTF-8), with "\b" for each backspace and "\n" for each return.
    const std::string& InputString() const { return inputString; }

    /// Whether the first finger also acts as mouse button 0 (on by default).
    bool SimulateMouseWithTouches() const { return simulateMouse; }
    void SetSimulateMouseWithTouches(bool on) { simulateMouse = on; }

    CursorLockMode CursorLockState() const { return cursorLock; }
    void SetCursorLockState(CursorLockMode mode);
    bool CursorVisible() const { return cursorVisible; }
    void SetCursorVisible(bool visible);
    /// Whether the platform should deliver text events (an input field has focus).
    bool TextInputActive() const { return textInputActive; }
    void SetTextInputActive(bool active);

    const ScreenInfo& Screen() const { return screen; }
    /// Sets the screen size and DPI; sizes below 1 are raised to 1, a negative or non-finite DPI becomes 0.
    void SetScreen(ScreenInfo info);

private:
    struct TouchExtra {
        Vector2 startPosition;
        double beganTime = 0.0;
        double lastChangeTime = 0.0;
        bool changed = false; // the phase was set by an event this frame (Began, Ended, Canceled)
    };

    static int CheckedButton(int button);
    static std::size_t CheckedKey(KeyCode key);
    void Age(double nowSeconds);
    bool Apply(const InputEvent& event, double now); // false: defer to next frame
    bool ApplyTouch(const InputEvent& event, double now);
    bool ApplyMouseButton(int button, bool down, Vector2 position);
    bool ApplyKey(KeyCode key, bool down);
    void MoveMouse(Vector2 position);
    void ReleaseAll(double now);
    void UpdateAxes(float dt);
    float DefaultRadius() const;
    Touch* FindTouch(int fingerId);

    std::deque<InputEvent> pending;
    InputScript script;
    std::size_t scriptNext = 0;
    int scriptFrame = 0;

    std::vector<Touch> touches;
    std::vector<TouchExtra> touchExtras; // parallel to touches
    int primaryFinger = -1;              // the finger mirrored to the mouse, -1 for none
    double lastTapTime = -1000.0;
    Vector2 lastTapPosition;
    int lastTapCount = 0;

    bool mousePresent = true;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scrollDelta;
    std::array<bool, MOUSE_BUTTONS> mouseHeld{};
    std::array<bool, MOUSE_BUTTONS> mouseDown{};
    std::array<bool, MOUSE_BUTTONS> mouseUp{};
    std::bitset<KEY_CODE_COUNT> keyHeld;
    std::bitset<KEY_CODE_COUNT> keyDown;
    std::bitset<KEY_CODE_COUNT> keyUp;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    double lastUpdateTime = -1.0;
    std::string inputString;

    bool simulateMouse = true;
    CursorLockMode cursorLock = CursorLockMode::None;
    bool cursorVisible = true;
    bool cursorDirty = false;
    bool textInputActive = false;
    bool textInputDirty = false;
    ScreenInfo screen;
    std::map<std::int64_t, int> sdlFingers; // SDL finger id -> our small finger id
};

} // namespace engine
