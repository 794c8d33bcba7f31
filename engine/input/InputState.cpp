/*
 * Turns raw events into the per-frame state of touches, mouse, keys, axes and text. Platform
 * events and the due steps of a script meet in one pending list; Update first ages the previous
 * frame's state, then applies the list in arrival order. An Apply function returns false when its
 * control cannot change again in this frame, and Update holds that event over, so a quick press
 * and release show up in successive frames. One finger at a time can also drive the mouse
 * functions. touches and touchExtras are parallel lists and must grow and shrink together.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// A contact radius for platforms that report none: a fingertip of about 3.5 mm, or 20 px at unknown density.
constexpr float FINGER_RADIUS_INCHES = 0.14f;
constexpr float FALLBACK_FINGER_RADIUS_PIXELS = 20.0f;
// Two taps closer than this count together, in units of the contact radius.
constexpr float MULTI_TAP_RADII = 2.0f;

// One control that may change once per frame: a finger, a mouse button or a key.
std::pair<int, int> ControlOf(const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::TouchDown:
    case InputEvent::Type::TouchMove:
    case InputEvent::Type::TouchUp:
    case InputEvent::Type::TouchCancel:
        // The first number is the kind of control; it keeps finger 0, button 0 and key code 0
        // apart.
        return {0, event.id};
    case InputEvent::Type::MouseDown:
    case InputEvent::Type::MouseUp:
        return {1, event.id};
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp:
        return {2, static_cast<int>(event.key)};
    default:
        // Mouse motion, wheel, text and ReleaseAll have no state that changes once per frame.
        // Update never blocks this kind.
        return {3, 0};
    }
}

float MoveToward(float value, float target, float maxStep) {
    // Lands exactly on the target instead of stepping past it: from 0.9 toward 1 with a step of
    // 0.25 the result is 1.
    if (std::fabs(target - value) <= maxStep) {
        return target;
    }
    return value + (target > value ? maxStep : -maxStep);
}

} // namespace

// Throws on a bad number, while Apply silently drops queued events that carry one.
int InputState::CheckedButton(int button) {
    if (button < 0 || button >= MOUSE_BUTTONS) {
        throw std::logic_error("Input: mouse button " + std::to_string(button) + " does not exist");
    }
    return button;
}

std::size_t InputState::CheckedKey(KeyCode key) {
    const int value = static_cast<int>(key);
    if (value < 0 || value >= KEY_CODE_COUNT) {
        throw std::logic_error("Input: key code " + std::to_string(value) + " is out of range");
    }
    return static_cast<std::size_t>(value);
}

void InputState::Queue(InputEvent event) {
    pending.push_back(std::move(event));
}

// Replaces any running script and starts again at frame 0. Steps already moved to the pending list
// stay there.
void InputState::PlayScript(InputScript newScript) {
    script = std::move(newScript);
    scriptNext = 0;
    scriptFrame = 0;
}

// Clears everything, pending events and script included, except the screen metrics, which describe
// the window and not the input.
void InputState::Reset() {
    const ScreenInfo keptScreen = screen;
    *this = InputState();
    screen = keptScreen;
}

// Sizes are kept at 1 or more because HandleSdlEvent divides by the window size. A negative,
// infinite or NaN density becomes 0, which stands for unknown.
void InputState::SetScreen(ScreenInfo info) {
    info.pixelWidth = std::max(1, info.pixelWidth);
    info.pixelHeight = std::max(1, info.pixelHeight);
    info.windowWidth = std::max(1, info.windowWidth);
    info.windowHeight = std::max(1, info.windowHeight);
    if (!std::isfinite(info.dpi) || info.dpi < 0.0f) {
        info.dpi = 0.0f;
    }
    screen = info;
}

void InputState::SetCursorLockState(CursorLockMode mode) {
    // Once set, the mark stays until ApplyCursorToSdl clears it, even if a later call goes back to
    // the earlier mode. The two setters below work the same way.
    cursorDirty = cursorDirty || mode != cursorLock;
    cursorLock = mode;
}

void InputState::SetCursorVisible(bool visible) {
    cursorDirty = cursorDirty || visible != cursorVisible;
    cursorVisible = visible;
}

void InputState::SetTextInputActive(bool active) {
    textInputDirty = textInputDirty || active != textInputActive;
    textInputActive = active;
}

// Only the phone platforms' density is passed on; elsewhere, and for a null platform, it counts as
// unknown, which leads DefaultRadius to its fixed pixel size.
float InputState::ReportedDensity(const char* platform, float displayDpi) {
    const std::string_view name = platform != nullptr ? platform : "";
    return name == "Android" || name == "iOS" ? displayDpi : 0.0f;
}

// At 160 dots per inch this gives 0.14 * 160 = 22.4 pixels.
float InputState::DefaultRadius() const {
    return screen.dpi > 0.0f ? FINGER_RADIUS_INCHES * screen.dpi : FALLBACK_FINGER_RADIUS_PIXELS;
}

// Null when no such finger is listed. The pointer goes into the touches vector, so it must not be
// used after a touch is added or erased.
Touch* InputState::FindTouch(int fingerId) {
    for (Touch& touch : touches) {
        if (touch.fingerId == fingerId) {
            return &touch;
        }
    }
    return nullptr;
}

bool InputState::AnyKey() const {
    return keyHeld.any() || std::any_of(mouseHeld.begin(), mouseHeld.end(), [](bool b) { return b; });
}

bool InputState::AnyKeyDown() const {
    return keyDown.any() || std::any_of(mouseDown.begin(), mouseDown.end(), [](bool b) { return b; });
}

float InputState::AxisRaw(const std::string& name) const {
    if (name == "Mouse X") {
        return mouseDelta.x * MOUSE_AXIS_SENSITIVITY;
    }
    if (name == "Mouse Y") {
        return mouseDelta.y * MOUSE_AXIS_SENSITIVITY;
    }
    if (name == "Horizontal") {
        // The arrow and the letter count as one direction, so holding both still gives 1. Opposite
        // directions cancel out to 0.
        const bool right = Key(KeyCode::RightArrow) || Key(KeyCode::D);
        const bool left = Key(KeyCode::LeftArrow) || Key(KeyCode::A);
        return static_cast<float>(right) - static_cast<float>(left);
    }
    if (name == "Vertical") {
        const bool up = Key(KeyCode::UpArrow) || Key(KeyCode::W);
        const bool down = Key(KeyCode::DownArrow) || Key(KeyCode::S);
        return static_cast<float>(up) - static_cast<float>(down);
    }
    throw std::logic_error("Input: no axis named '" + name + "'");
}

float InputState::Axis(const std::string& name) const {
    if (name == "Horizontal") {
        return horizontal;
    }
    if (name == "Vertical") {
        return vertical;
    }
    // The mouse axes are not smoothed; unknown names end up here too, and AxisRaw throws for them.
    return AxisRaw(name);
}

void InputState::UpdateAxes(float dt) {
    // The key axes move toward the held direction and fall back to rest at KEY_AXIS_SPEED, and snap to 0 when the
    // direction reverses, so a quick change of direction does not pass through a slow glide.
    auto step = [&](float& value, float raw) {
        // A raw value of 0 does not snap, so letting go glides back to rest. At 3 per second and
        // dt = 0.1, a value of 0.6 with raw -1 is set to 0 and then steps to -0.3.
        if (raw != 0.0f && value != 0.0f && (raw > 0.0f) != (value > 0.0f)) {
            value = 0.0f;
        }
        value = MoveToward(value, raw, KEY_AXIS_SPEED * dt);
    };
    step(horizontal, AxisRaw("Horizontal"));
    step(vertical, AxisRaw("Vertical"));
}

void InputState::Age(double now) {
    for (std::size_t i = 0; i < touches.size();) {
        if (touches[i].phase == TouchPhase::Ended || touches[i].phase == TouchPhase::Canceled) {
            // Only now can another finger drive the mouse. A second finger that is already down
            // does not take over: the role is given out on landing.
            if (touches[i].fingerId == primaryFinger) {
                primaryFinger = -1;
            }
            touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(i));
            touchExtras.erase(touchExtras.begin() + static_cast<std::ptrdiff_t>(i));
            // The next touch has moved into slot i, so i must not advance.
            continue;
        }
        // A touch without news this frame reads as stationary. Leaving Began also lets ApplyTouch
        // accept the finger's lift.
        touches[i].phase = TouchPhase::Stationary;
        touches[i].deltaPosition = Vector2();
        touchExtras[i].changed = false;
        ++i;
    }
    // Clears only what lasts one frame. The held states stay until a release is applied.
    mouseDown.fill(false);
    mouseUp.fill(false);
    keyDown.reset();
    keyUp.reset();
    mouseDelta = Vector2();
    scrollDelta = Vector2();
    inputString.clear();
}

void InputState::Update(double now) {
    // A negative lastUpdateTime marks the first call, which gets a dt of 0; so does a clock that
    // has gone backwards.
    const float dt = lastUpdateTime < 0.0 ? 0.0f : static_cast<float>(std::max(0.0, now - lastUpdateTime));
    lastUpdateTime = now;
    // Must come before any event is applied: it drops finished touches and clears the down and up
    // marks that would otherwise hold events back.
    Age(now);

    const std::vector<InputScript::Step>& steps = script.Steps();
    // scriptFrame starts at 0 in PlayScript, so steps at frame 0 play in the first Update after
    // it. They queue behind platform events already waiting.
    while (scriptNext < steps.size() && steps[scriptNext].frame <= scriptFrame) {
        pending.push_back(steps[scriptNext].event);
        ++scriptNext;
    }
    ++scriptFrame;

    // Apply in arrival order; a control that cannot change again this frame keeps its event, and every later event
    // of the same control, for the next frame.
    std::deque<InputEvent> deferred;
    // If a finger lands, lifts and lands again within one frame, the lift is refused and the
    // second landing has to wait behind it. Without this set, that landing would be applied first
    // and taken for a move.
    std::set<std::pair<int, int>> blocked;
    while (!pending.empty()) {
        InputEvent event = std::move(pending.front());
        pending.pop_front();
        const auto control = ControlOf(event);
        if ((control.first < 3 && blocked.count(control) != 0) || !Apply(event, now)) {
            blocked.insert(control);
            deferred.push_back(std::move(event));
        }
    }
    // Held-over events stand ahead of those queued before the next Update, which keeps arrival
    // order for each control.
    pending = std::move(deferred);
    // Runs after the events so that the axes follow the keys held in this frame.
    UpdateAxes(dt);
}

void InputState::MoveMouse(Vector2 position) {
    // Adds up over the frame: moves from x = 10 to 14 and then to 20 leave a delta of 10.
    mouseDelta = mouseDelta + (position - mousePosition);
    mousePosition = position;
}

bool InputState::Apply(const InputEvent& event, double now) {
    switch (event.type) {
    case InputEvent::Type::TouchDown:
    case InputEvent::Type::TouchMove:
    case InputEvent::Type::TouchUp:
    case InputEvent::Type::TouchCancel:
        return ApplyTouch(event, now);
    case InputEvent::Type::MouseMove:
        if (!event.position.IsFinite()) {
            return true;
        }
        // The reported delta is used alone; adding the change of position as well would count the
        // motion twice.
        if (event.hasDelta) {
            mouseDelta = mouseDelta + event.delta;
            mousePosition = event.position;
        } else {
            MoveMouse(event.position);
        }
        return true;
    case InputEvent::Type::MouseDown:
    case InputEvent::Type::MouseUp:
        if (event.id < 0 || event.id >= MOUSE_BUTTONS) {
            return true; // buttons the game cannot ask for
        }
        return ApplyMouseButton(event.id, event.type == InputEvent::Type::MouseDown, event.position);
    case InputEvent::Type::MouseWheel:
        if (event.delta.IsFinite()) {
            scrollDelta = scrollDelta + event.delta;
        }
        return true;
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp:
        // ApplyKey uses the code as an index without a check, so values out of range must stop
        // here.
        if (event.key == KeyCode::None || static_cast<int>(event.key) < 0 ||
            static_cast<int>(event.key) >= KEY_CODE_COUNT) {
            return true;
        }
        return ApplyKey(event.key, event.type == InputEvent::Type::KeyDown);
    case InputEvent::Type::Text:
        // Joins the text of several events, in arrival order with the '\b' and '\n' that ApplyKey
        // adds.
        inputString += event.text;
        return true;
    case InputEvent::Type::ReleaseAll:
        ReleaseAll(now);
        return true;
    }
    return true;
}

// Returns false when the event has to wait for the next frame, and true when it was applied or can
// be dropped.
bool InputState::ApplyTouch(const InputEvent& event, double now) {
    Touch* touch = FindTouch(event.id);
    // The position in touches, which is also the finger's slot in touchExtras. It means nothing
    // when touch is null.
    const std::size_t index = touch != nullptr ? static_cast<std::size_t>(touch - touches.data()) : 0;
    const bool finished =
        touch != nullptr && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);

    switch (event.type) {
    case InputEvent::Type::TouchDown: {
        if (!event.position.IsFinite()) {
            return true;
        }
        if (finished) {
            return false; // lifted this frame: it lands again next frame
        }
        if (touch != nullptr) { // a second landing of a finger that is down: treat as a move
            InputEvent move = event;
            move.type = InputEvent::Type::TouchMove;
            // Goes only one level deep, since the copy is a move.
            return ApplyTouch(move, now);
        }
        Touch added;
        added.fingerId = event.id;
        added.position = event.position;
        added.phase = TouchPhase::Began;
        // A radius of 0 is kept as reported; only a negative or non-finite one is replaced by the
        // estimate.
        added.radius = event.radius >= 0.0f && std::isfinite(event.radius) ? event.radius : DefaultRadius();
        added.radiusVariance =
            event.radiusVariance >= 0.0f && std::isfinite(event.radiusVariance) ? event.radiusVariance : 0.0f;
        // For a radius of 20 the limit is 40 pixels. The minimum of 1 leaves some room when the
        // radius is 0. Squared distances are compared, which saves a square root.
        const float near = MULTI_TAP_RADII * std::max(added.radius, 1.0f);
        const bool repeat =
            now - lastTapTime <= MULTI_TAP_SECONDS && (event.position - lastTapPosition).SqrMagnitude() <= near * near;
        // The time runs from the lift of the last tap to this landing. lastTapCount is stored at
        // each tap's lift, so quick taps on one spot count 1, 2, 3.
        added.tapCount = repeat ? lastTapCount + 1 : 1;
        touches.push_back(added);
        // Added right after the touch so that both lists keep the same indices.
        touchExtras.push_back(TouchExtra{event.position, now, now, true});
        if (simulateMouse && primaryFinger < 0) {
            primaryFinger = event.id;
            MoveMouse(event.position);
            ApplyMouseButton(0, true, event.position);
        }
        return true;
    }
    case InputEvent::Type::TouchMove: {
        if (touch == nullptr || finished || !event.position.IsFinite()) {
            return true; // a move of a finger we do not know, or after it lifted: nothing to show
        }
        const Vector2 delta = event.position - touch->position;
        // A move to the same place leaves the phase and times untouched, so a resting finger stays
        // stationary.
        if (delta.SqrMagnitude() == 0.0f) {
            return true;
        }
        touch->deltaPosition = touch->deltaPosition + delta;
        touch->position = event.position;
        TouchExtra& extra = touchExtras[index];
        // A finger that landed in this frame stays Began, so the game does not miss the landing;
        // its position and delta still follow the move.
        if (touch->phase != TouchPhase::Began) {
            touch->phase = TouchPhase::Moved;
            touch->deltaTime = static_cast<float>(now - extra.lastChangeTime);
            extra.lastChangeTime = now;
        }
        if (event.id == primaryFinger) {
            MoveMouse(event.position);
        }
        return true;
    }
    case InputEvent::Type::TouchUp:
    case InputEvent::Type::TouchCancel: {
        if (touch == nullptr || finished) {
            return true;
        }
        if (touch->phase == TouchPhase::Began) {
            return false; // landed this frame: the game sees it down for one frame first
        }
        TouchExtra& extra = touchExtras[index];
        const bool cancelled = event.type == InputEvent::Type::TouchCancel;
        // A cancel carries no position to use, so the touch stays where it was last seen.
        if (!cancelled && event.position.IsFinite()) {
            touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
            touch->position = event.position;
        }
        touch->phase = cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
        touch->deltaTime = static_cast<float>(now - extra.lastChangeTime);
        extra.lastChangeTime = now;
        const float near = MULTI_TAP_RADII * std::max(touch->radius, 1.0f);
        // A tap is short and stays near where it landed; only taps can start a multi-tap.
        if (!cancelled && now - extra.beganTime <= MULTI_TAP_SECONDS &&
            (touch->position - extra.startPosition).SqrMagnitude() <= near * near) {
            // Long presses, drags and cancels do not get here, so they leave the record of the
            // last tap as it was.
            lastTapTime = now;
            lastTapPosition = touch->position;
            lastTapCount = touch->tapCount;
        }
        // Releases the simulated button at the finger's last position. primaryFinger itself is
        // kept until Age removes the touch.
        if (event.id == primaryFinger) {
            MoveMouse(touch->position);
            ApplyMouseButton(0, false, touch->position);
        }
        return true;
    }
    default:
        return true;
    }
}

bool InputState::ApplyMouseButton(int button, bool down, Vector2 position) {
    // Allows one change per frame. Otherwise a press and release arriving together would leave the
    // button up before the game ever saw it held.
    if (mouseDown[button] || mouseUp[button]) {
        return false; // changed already this frame
    }
    if (mouseHeld[button] == down) {
        return true; // no change: a repeated press or a release of a button that is up
    }
    // Scripted buttons come with a NaN position and act wherever the mouse is.
    if (position.IsFinite()) {
        MoveMouse(position);
    }
    mouseHeld[button] = down;
    (down ? mouseDown : mouseUp)[button] = true;
    return true;
}

// Follows the same once-per-frame rule as ApplyMouseButton. The key must already be in range.
bool InputState::ApplyKey(KeyCode key, bool down) {
    const auto index = static_cast<std::size_t>(key);
    if (keyDown[index] || keyUp[index]) {
        return false;
    }
    if (keyHeld[index] == down) {
        return true;
    }
    keyHeld[index] = down;
    (down ? keyDown : keyUp)[index] = true;
    // SDL sends these keys as key events, not as text, so the typed string gets its control
    // characters here, one per press.
    if (down && key == KeyCode::Backspace) {
        inputString += '\b';
    } else if (down && (key == KeyCode::Return || key == KeyCode::KeypadEnter)) {
        inputString += '\n';
    }
    return true;
}

// Skips the once-per-frame rule: a key pressed in this same frame ends up with both its down and
// up marks set, and a finger that has just landed is cancelled at once.
void InputState::ReleaseAll(double now) {
    for (std::size_t i = 0; i < touches.size(); ++i) {
        Touch& touch = touches[i];
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
            touch.phase = TouchPhase::Canceled;
            touch.deltaTime = static_cast<float>(now - touchExtras[i].lastChangeTime);
        }
    }
    for (int button = 0; button < MOUSE_BUTTONS; ++button) {
        // Includes button 0 when a finger is holding it.
        if (mouseHeld[button]) {
            mouseHeld[button] = false;
            mouseUp[button] = true;
        }
    }
    // Has to come before the reset, which wipes the record of which keys were held.
    keyUp |= keyHeld;
    keyHeld.reset();
    // Later motion or lifts of these fingers find no entry in HandleSdlEvent and are ignored until
    // they land again.
    sdlFingers.clear();
}

} // namespace engine
