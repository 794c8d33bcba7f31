/*
 * Advances the input state first and hands cursor changes to SDL second, at each input poll.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

InputSystem::InputSystem() : state(Input::State()) {}

InputSystem::InputSystem(InputState& state) : state(state) {}

void InputSystem::OnPollInput() {
    state.Update(Time::UnscaledTimeAsDouble());
    state.ApplyCursorToSdl();
}

void InputSystem::OnApplicationFocus(bool focused) {
    if (!focused) {
        InputEvent release;
        release.type = InputEvent::Type::ReleaseAll;
        // Queued, so the release waits for the next Update instead of changing the state
        // mid-frame.
        state.Queue(release);
    }
}

} // namespace engine
