#pragma once
// Brings the input state up to date at the start of each frame. The window's system pumps SDL events into the
// state (InputState::HandleSdlEvent) at its own OnPollInput, which must come first: its SystemOrder must be lower
// than InputSystem::SYSTEM_ORDER, so the events of a frame show in that same frame.

#include "engine/core/FrameSystem.h"

namespace engine {

class InputState;

/// The frame system that advances an InputState (the process's one unless told otherwise) once per frame.
class InputSystem : public FrameSystem {
public:
    /// Systems that feed raw events run before this order value.
    static constexpr int SYSTEM_ORDER = 100;

    /// Drives the process's input state.
    InputSystem();
    /// Drives the given state, which must outlive the system.
    explicit InputSystem(InputState& state);

    void OnPollInput() override;
    /// Losing the focus releases every held key, button and finger, so nothing stays stuck down.
    void OnApplicationFocus(bool focused) override;
    int SystemOrder() const override { return SYSTEM_ORDER; }

private:
    InputState& state;
};

} // namespace engine
