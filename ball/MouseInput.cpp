/*
 * Polls the mouse once per frame and turns what it finds into events. Update goes through three
 * buttons, then movement, then the wheel, and handles a button's release before its press. The
 * press records link a press to its later release, and previousMousePosition is moved on only
 * after the button and move events have gone out, so those events carry the same delta within a
 * frame.
 */
#include "ball/MouseInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace DromelX {

using engine::Input;
using engine::Vector2;

Vector2 MouseInput::GetDeltaPosition() {
    const Vector2 mouse = Input::MousePosition();
    // The first call has nothing to compare with, so it takes the current position as the previous
    // one and yields zero instead of a jump from the origin.
    if (previousMousePositionNotSet) {
        previousMousePositionNotSet = false;
        previousMousePosition = mouse;
    }
    return mouse - previousMousePosition;
}

bool MouseInput::MouseRemainedStationary(Vector2 initialPosition, Vector2 currentPosition, int radius) {
    // With radius 10, a move of (6, 8) gives 100 <= 100 and still counts as stationary.
    return (currentPosition - initialPosition).SqrMagnitude() <= static_cast<float>(radius * radius);
}

void MouseInput::Update() {
    if (!Input::MousePresent()) {
        return;
    }
    const Vector2 mouse = Input::MousePosition();
    for (int button = 0; button < 3; ++button) {
        if (Input::GetMouseButtonUp(button)) {
            auto record = infoForMouseDownDictionary.find(button);
            if (record != infoForMouseDownDictionary.end()) {
                if (engine::Time::FrameCount() - record->second.frame <= tapMaxFrameDuration &&
                    MouseRemainedStationary(record->second.position, mouse, radius)) {
                    FireMouseButtonTap(MouseButtonInfo(button, mouse, GetDeltaPosition()));
                }
                infoForMouseDownDictionary.erase(record);
            }
            FireMouseButtonUp(MouseButtonInfo(button, mouse, GetDeltaPosition()));
        }
        if (Input::GetMouseButtonDown(button)) {
            infoForMouseDownDictionary[button] = InputInfo(button, mouse);
            FireMouseButtonDown(MouseButtonInfo(button, mouse, GetDeltaPosition()));
        }
        if (Input::GetMouseButton(button)) {
            FireMouseButtonDrag(MouseButtonInfo(button, mouse, GetDeltaPosition()));
        }
    }
    const Vector2 delta = GetDeltaPosition();
    if (delta.SqrMagnitude() >= 1e-10f) {
        FireMouseMove(MouseButtonInfo(-1, mouse, delta));
    }
    previousMousePosition = mouse;
    const Vector2 scroll = Input::MouseScrollDelta();
    if (scroll.SqrMagnitude() >= 1e-10f) {
        FireMouseScrollWheel(scroll);
    }
}

} // namespace DromelX
