#pragma once
// A minimal state for a game mode this build does not have yet: it logs its enter and exit and, on its first
// frame, returns the player to the menu, so a pick of a missing mode never leaves the game without a screen.

#include "core/BaseState.h"

namespace Vexa {

/// A state that only logs its enter and exit under its name.
class PlaceholderState : public BaseState {
public:
    PlaceholderState(StateMachine& stateMachine, SharedData& shared, const char* name)
        : BaseState(stateMachine, shared), name(name) {}
    void Enter() override;
    void Exit() override;
    /// Goes back to the menu (when the machine has one).
    void Update() override;
    const char* Name() const { return name; }
    bool IsPlayable() const override { return false; }

private:
    const char* name;
    bool leaving = false;
};

#define VEXA_PLACEHOLDER_STATE(Type)                                                                                   \
    class Type : public PlaceholderState {                                                                             \
    public:                                                                                                            \
        Type(StateMachine& stateMachine, SharedData& shared) : PlaceholderState(stateMachine, shared, #Type) {}        \
    };

// Every mode has its own state now; a placeholder stands in for one only where a test leaves the mode out.

} // namespace Vexa
