#pragma once
// Base of the game's states: keeps the owning machine and the shared context. Overrides of Enter and Update
// call the base first, overrides of Exit call it last.

#include "core/IState.h"

namespace Vexa {

class StateMachine;
class SharedData;

/// A state that knows its machine and the shared context (neither is owned).
class BaseState : public IState {
public:
    BaseState(StateMachine& stateMachine, SharedData& shared) : stateMachine(stateMachine), shared(shared) {}

    void Enter() override {}
    void Exit() override {}
    void Update() override {}
    /// True when this build can play the state now; a game mode reports false while it is not built or has no
    /// content to load, so nothing is spent on entering it.
    virtual bool IsPlayable() const { return true; }

protected:
    StateMachine& stateMachine;
    SharedData& shared;
};

} // namespace Vexa
