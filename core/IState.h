#pragma once
// A state of the game's state machine: entered, stepped once per frame while current, and left.

namespace Vexa {

/// One state of a StateMachine.
class IState {
public:
    virtual ~IState() = default;
    /// Called when the state becomes current.
    virtual void Enter() = 0;
    /// Called when the state stops being current.
    virtual void Exit() = 0;
    /// Called once per frame while the state is current.
    virtual void Update() = 0;
};

} // namespace Vexa
