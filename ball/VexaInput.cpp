/*
 * Polls mouse and touch state and dispatches begin, move, tap and end payloads. Both readers keep
 * two maps keyed by button or finger id: one holds the press for the tap test, the other marks
 * presses whose begin was dispatched. Move and end are sent only for ids in the second map, and a
 * press that starts over the interface is not entered in either.
 */
#include "ball/VexaInput.h"

#include "ball/TouchInput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace DromelX {

using engine::Input;
using engine::Vector2;

// Without an event system nothing counts as interface, so input goes through to the game.
bool VexaInput::PointerOverUI(int pointerId) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr && events->IsPointerOverGameObject(pointerId);
}

// Compares squared lengths, bound included: with radius 5, a move of (3, 4) gives 25 and still
// counts as stationary.
bool VexaMouseInput::MouseRemainedStationary(Vector2 initialPosition, Vector2 currentPosition, int radius) {
    return (currentPosition - initialPosition).SqrMagnitude() <= static_cast<float>(radius * radius);
}

void VexaMouseInput::ProcessInput() {
    if (PointerOverUI(-1)) {
        return;
    }
    const Vector2 mouse = Input::MousePosition();
    const int frame = engine::Time::FrameCount();
    for (int button = 0; button < 3; ++button) {
        // The release is handled before the press, so when both are reported in one frame the old
        // press is closed before its record is overwritten.
        if (Input::GetMouseButtonUp(button)) {
            auto pressed = mousePressedDetailsDictionary.find(button);
            if (pressed != mousePressedDetailsDictionary.end()) {
                if (frame - pressed->second.frame <= tapMaxFrameDuration &&
                    MouseRemainedStationary(pressed->second.Position, mouse, radius)) {
                    // The tap goes out before the end of the same press, the order TouchInput uses
                    // too.
                    DispatchTap(InputPayload(InputType::MOUSE, button, mouse));
                }
                mousePressedDetailsDictionary.erase(pressed);
            }
            // erase returns the number of entries removed, so this both clears the mark and tells
            // whether a begin was sent.
            if (inputBeginOutsideUIDictionary.erase(button) > 0) {
                DispatchInputEnd(InputPayload(InputType::MOUSE, button, mouse));
            }
        }
        if (Input::GetMouseButtonDown(button)) {
            mousePressedDetailsDictionary[button] = InputPayload(InputType::MOUSE, button, mouse);
            // Must be set before the held test below, which then sends a move on the frame of the
            // press as well.
            inputBeginOutsideUIDictionary[button] = true;
            DispatchInputBegin(InputPayload(InputType::MOUSE, button, mouse));
        }
        // Held, the frame of the press included, as the kit's mouse reader reports drags.
        if (Input::GetMouseButton(button) && inputBeginOutsideUIDictionary.count(button) > 0) {
            DispatchInputMove(InputPayload(InputType::MOUSE, button, mouse));
        }
    }
}

void VexaTouchInput::ProcessInput() {
    const int frame = engine::Time::FrameCount();
    for (const engine::Touch& touch : Input::State().Touches()) {
        if (PointerOverUI(touch.fingerId)) {
            return; // a touch over the interface ends this frame's processing
        }
        const int id = touch.fingerId;
        switch (touch.phase) {
        case engine::TouchPhase::Ended: {
            auto pressed = mousePressedDetailsDictionary.find(id);
            if (pressed != mousePressedDetailsDictionary.end()) {
                // The tolerance grows with the reported contact size: radius 12 and variance 2
                // allow 16. The last-frame movement must also stay below it, so a finger still
                // moving fast at release makes no tap.
                if (frame - pressed->second.frame <= tapMaxFrameDuration &&
                    TouchInput::FingerRemainedStationary(pressed->second.Position, touch,
                                                         touch.radius + 2.0f * touch.radiusVariance)) {
                    DispatchTap(InputPayload(InputType::TOUCH, id, touch.position));
                }
                engine::Log::Info("touch.radius:", touch.radius, " - touch.radiusVariance:", touch.radiusVariance);
                // Erased only after the tap test, which reads the press frame and position through
                // this iterator.
                mousePressedDetailsDictionary.erase(pressed);
            }
            if (inputBeginOutsideUIDictionary.erase(id) > 0) {
                DispatchInputEnd(InputPayload(InputType::TOUCH, id, touch.position));
            }
            break;
        }
        case engine::TouchPhase::Began:
            mousePressedDetailsDictionary[id] = InputPayload(InputType::TOUCH, id, touch.position);
            inputBeginOutsideUIDictionary[id] = true;
            DispatchInputBegin(InputPayload(InputType::TOUCH, id, touch.position));
            break;
        case engine::TouchPhase::Moved:
            if (inputBeginOutsideUIDictionary.count(id) > 0) {
                DispatchInputMove(InputPayload(InputType::TOUCH, id, touch.position));
            }
            break;
        // A resting finger sends nothing here, whereas TouchInput raises a drag for it every
        // frame.
        default:
            break;
        }
    }
}

} // namespace DromelX
