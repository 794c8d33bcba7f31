#pragma once
// The game's state machine: one instance per state id, changes by id, remembers the previous state.
// A same-state change without force and an unregistered id are programming errors and throw.

#include "core/IState.h"
#include "core/StateId.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Vexa {

/// Registry of states keyed by their id, with the current, previous and next state.
class StateMachine {
public:
    /// Registers the state under the id, replacing an earlier instance of that id.
    void AddState(StateId id, std::shared_ptr<IState> state);
    /// Removes the entry of the state's id when the registered instance is this very state; another instance of
    /// its class leaves the registration untouched. Throws std::out_of_range when no state of its class is
    /// registered.
    void RemoveState(const IState* state);
    /// The state registered under the id; throws std::logic_error("State not found on the State Machine!").
    IState* GetState(StateId id) const;
    /// The state of the id as its class; throws std::logic_error when none is registered or it is another class.
    template <typename T> T* GetState(StateId id) const {
        T* state = dynamic_cast<T*>(GetState(id));
        if (state == nullptr) {
            throw std::logic_error(std::string("The state ") + StateIdName(id) + " is not a " + TypeName(typeid(T)));
        }
        return state;
    }
    /// True when a state is registered under the id.
    bool HasState(StateId id) const { return states.count(id) != 0; }

    /// Remembers the state of that id as the next state.
    void SetNextState(StateId id);
    /// Changes to the state of that id; a change to the current id throws unless dontCheckForSameState.
    void ChangeState(StateId id, bool dontCheckForSameState = false);
    /// Registers the state under the id and changes to it.
    void ChangeStateToInstance(StateId id, std::shared_ptr<IState> state);
    /// Changes to the previous state when there is one.
    void GoToPreviousState();
    /// Changes to the next state when one was set.
    void GoToNextState();
    /// Steps the current state.
    void Update();

    IState* CurrentState() const { return currentState; }
    IState* PreviousState() const { return previousState; }
    IState* NextState() const { return nextState; }
    /// Ids of the current and previous state (none before the first change).
    std::optional<StateId> CurrentId() const { return currentId; }
    std::optional<StateId> PreviousId() const { return previousId; }
    /// True when the current state is the one of that id.
    bool IsCurrent(StateId id) const { return currentState != nullptr && currentId == id; }
    /// True when the previous state is the one of that id.
    bool PreviousIs(StateId id) const { return previousState != nullptr && previousId == id; }

    /// The text form of a state's type, as "Vexa.StateMenu".
    static std::string TypeName(const std::type_info& type);

private:
    void InternalChange(IState* state, std::optional<StateId> id);

    std::map<StateId, std::shared_ptr<IState>> states;
    IState* currentState = nullptr;
    IState* previousState = nullptr;
    IState* nextState = nullptr;
    std::optional<StateId> currentId;
    std::optional<StateId> previousId;
    std::optional<StateId> nextId;
};

} // namespace Vexa
