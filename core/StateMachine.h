#pragma once
// The game's state machine: one instance per state type, changes by type, remembers the previous state.
// A same-type change without force and an unregistered type are programming errors and throw.

#include "core/IState.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Vexa {

/// Registry of states keyed by their most-derived type, with the current, previous and next state.
class StateMachine {
public:
    /// Registers the state under its run-time type, replacing an earlier instance of that type.
    void AddState(std::shared_ptr<IState> state);
    /// Removes the entry of the state's type when the registered instance is this very state.
    /// Throws std::out_of_range when the type is not registered.
    void RemoveState(const IState* state);
    /// The state registered under the type; throws std::logic_error("State not found on the State Machine!").
    IState* GetStateForClass(const std::type_info& type) const;
    template <typename T> T* GetState() const { return static_cast<T*>(GetStateForClass(typeid(T))); }

    /// Remembers the state of that type as the next state.
    void SetNextState(const std::type_info& type);
    /// Changes to the state of that type; a change to the current type throws unless dontCheckForSameState.
    void ChangeState(const std::type_info& type, bool dontCheckForSameState = false);
    template <typename T> void ChangeState(bool dontCheckForSameState = false) {
        ChangeState(typeid(T), dontCheckForSameState);
    }
    /// Registers the state and changes to it.
    void ChangeStateToInstance(std::shared_ptr<IState> state);
    /// Changes to the previous state when there is one.
    void GoToPreviousState();
    /// Changes to the next state when one was set.
    void GoToNextState();
    /// Steps the current state.
    void Update();

    IState* CurrentState() const { return currentState; }
    IState* PreviousState() const { return previousState; }
    IState* NextState() const { return nextState; }
    /// True when the current state's type is exactly T.
    template <typename T> bool IsCurrent() const { return currentState && typeid(*currentState) == typeid(T); }

    /// The text form of a state's type, as "Vexa.StateMenu".
    static std::string TypeName(const std::type_info& type);

private:
    void InternalChange(IState* state);

    std::unordered_map<std::type_index, std::shared_ptr<IState>> states;
    IState* currentState = nullptr;
    IState* previousState = nullptr;
    IState* nextState = nullptr;
};

} // namespace Vexa
