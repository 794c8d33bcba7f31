#pragma once
// Keyboard reader of the input kit: down, stay and up events for the tracked keys, in the order they were added
// (a key added twice is reported twice).

#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace DromelX {

/// Reads the tracked keys once per frame into events.
class KeyboardInput : public engine::Behaviour {
public:
    std::vector<engine::KeyCode> observedKeys;

    engine::Event<engine::KeyCode> OnKeyDown;
    engine::Event<engine::KeyCode> OnKeyStay;
    engine::Event<engine::KeyCode> OnKeyUp;

    void FireKeyDown(engine::KeyCode key) { OnKeyDown.Invoke(key); }
    void FireKeyStay(engine::KeyCode key) { OnKeyStay.Invoke(key); }
    void FireKeyUp(engine::KeyCode key) { OnKeyUp.Invoke(key); }

    /// Appends the key (duplicates allowed).
    void AddTrackedKey(engine::KeyCode key) { observedKeys.push_back(key); }
    /// Tracks no key.
    void ResetTrackedKeys() { observedKeys = {}; }

    void Update() override;
};

} // namespace DromelX
