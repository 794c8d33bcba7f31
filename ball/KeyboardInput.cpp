/*
 * Polls the tracked keys once per frame with three independent tests, so one key can raise several
 * events in a frame, down before stay before up.
 */
#include "ball/KeyboardInput.h"

#include "engine/input/Input.h"

namespace DromelX {

void KeyboardInput::Update() {
    // The size is read again on each pass, so a handler may add or reset keys meanwhile.
    for (size_t i = 0; i < observedKeys.size(); ++i) {
        const engine::KeyCode key = observedKeys[i];
        if (engine::Input::GetKeyDown(key)) {
            FireKeyDown(key);
        }
        if (engine::Input::GetKey(key)) {
            FireKeyStay(key);
        }
        if (engine::Input::GetKeyUp(key)) {
            FireKeyUp(key);
        }
    }
}

} // namespace DromelX
