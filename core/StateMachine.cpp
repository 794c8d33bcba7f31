#include "core/StateMachine.h"

#include <cxxabi.h>
#include <cstdlib>
#include <stdexcept>

namespace Vexa {

std::string StateMachine::TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

void StateMachine::AddState(std::shared_ptr<IState> state) {
    if (!state) {
        throw std::logic_error("StateMachine::AddState: null state");
    }
    std::type_index key(typeid(*state));
    states[key] = std::move(state);
}

void StateMachine::RemoveState(const IState* state) {
    if (!state) {
        throw std::logic_error("StateMachine::RemoveState: null state");
    }
    std::type_index key(typeid(*state));
    auto& registered = states.at(key); // throws std::out_of_range for an unregistered type
    if (registered.get() == state) {
        states.erase(key);
    }
}

IState* StateMachine::GetStateForClass(const std::type_info& type) const {
    auto it = states.find(std::type_index(type));
    if (it == states.end()) {
        throw std::logic_error("State not found on the State Machine!");
    }
    return it->second.get();
}

void StateMachine::SetNextState(const std::type_info& type) {
    nextState = GetStateForClass(type);
}

void StateMachine::ChangeState(const std::type_info& type, bool dontCheckForSameState) {
    if (!dontCheckForSameState && currentState) {
        bool same = typeid(*currentState) == type;
        IState* target = GetStateForClass(type);
        if (!same) {
            InternalChange(target);
            return;
        }
        throw std::logic_error("Can't change state, already in the " + TypeName(typeid(*currentState)) +
                               "state!If this was intended, you can force the state change by calling ChangeState "
                               "with true for dontCheckForSameState parameter");
    }
    InternalChange(GetStateForClass(type));
}

void StateMachine::ChangeStateToInstance(std::shared_ptr<IState> state) {
    IState* raw = state.get();
    AddState(std::move(state));
    InternalChange(raw);
}

void StateMachine::GoToPreviousState() {
    if (previousState) {
        InternalChange(previousState);
    }
}

void StateMachine::GoToNextState() {
    if (nextState) {
        InternalChange(nextState);
    }
}

void StateMachine::Update() {
    if (currentState) {
        currentState->Update();
    }
}

void StateMachine::InternalChange(IState* state) {
    if (currentState) {
        currentState->Exit();
    }
    // Exit may itself have changed state; the previous state is whatever is current after it.
    previousState = currentState;
    currentState = state;
    if (state) {
        state->Enter();
    }
}

} // namespace Vexa
