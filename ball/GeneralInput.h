#pragma once
// Factory of the input kit's readers: each is made at most once, on one shared scene object "GeneralInput", and
// only while its InputConfig switch is on; otherwise the property gives none and the caller does without it.

#include "ball/DPadInput.h"
#include "ball/KeyboardInput.h"
#include "ball/MouseInput.h"
#include "ball/TouchInput.h"

namespace engine {
class GameObject;
}

namespace DromelX {

/// The input kit's readers on their shared object.
class GeneralInput {
public:
    static KeyboardInput* keyboardInput();
    static MouseInput* mouseInput();
    static TouchInput* touchInput();
    static TrackpadTouchInput* trackpadTouchInput();
    static DPadInput* dPadInput();
    /// The shared object, made on first request (and again after the scene that held it is gone).
    static engine::GameObject* parentObject();
};

} // namespace DromelX
