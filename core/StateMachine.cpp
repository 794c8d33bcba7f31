/*
 * Moves the game between registered states. The change calls turn an id into a state pointer and
 * end in InternalChange, which runs Exit on the old state, updates the current and previous pairs,
 * then runs Enter on the new one. The map shares ownership of the states; the current, previous
 * and next pointers own nothing.
 */
#include "core/StateMachine.h"

#include <cxxabi.h>
#include <cstdlib>
#include <stdexcept>

namespace Vexa {

// Turns each "::" of the readable type name into one dot and keeps a single colon. __cxa_demangle
// allocates its result with malloc, hence the free; if it fails, the raw type name is used.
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

const char* StateIdName(StateId id) {
    switch (id) {
    case StateId::Loading:
        return "StateLoading";
    case StateId::Menu:
        return "StateMenu";
    case StateId::Worlds:
        return "StateWorlds";
    case StateId::BallsProgression:
        return "StateBallsProgression";
    case StateId::Game:
        return "StateGame";
    case StateId::GameSBL:
        return "StateGameSBL";
    case StateId::GameCL:
        return "StateGameCL";
    case StateId::GameSL:
        return "StateGameSL";
    case StateId::GameRL:
        return "StateGameRL";
    case StateId::GamePortals:
        return "StateGamePortals";
    case StateId::GameBanana:
        return "StateGameBanana";
    case StateId::GamePVP:
        return "StateGamePVP";
    case StateId::GameRaces:
        return "StateGameRaces";
    case StateId::GameBonusPortal:
        return "StateGameBonusPortal";
    case StateId::Garage:
        return "StateGarage";
    }
    return "StateUnknown";
}

void StateMachine::AddState(StateId id, std::shared_ptr<IState> state) {
    if (!state) {
        throw std::logic_error("StateMachine::AddState: null state");
    }
    states[id] = std::move(state);
}

void StateMachine::RemoveState(const IState* state) {
    if (!state) {
        throw std::logic_error("StateMachine::RemoveState: null state");
    }
    bool typeRegistered = false;
    for (auto it = states.begin(); it != states.end(); ++it) {
        if (it->second.get() == state) {
            states.erase(it);
            return;
        }
        // typeid on the dereferenced pointers compares the concrete classes, not IState.
        typeRegistered = typeRegistered || typeid(*it->second) == typeid(*state);
    }
    // Another instance of the class holds the registration (the one that replaced this): it stays.
    if (!typeRegistered) {
        throw std::out_of_range("StateMachine::RemoveState: no state of this class is registered");
    }
}

IState* StateMachine::GetState(StateId id) const {
    auto it = states.find(id);
    if (it == states.end()) {
        throw std::logic_error("State not found on the State Machine!");
    }
    return it->second.get();
}

void StateMachine::SetNextState(StateId id) {
    // GetState throws for an unregistered id before either field is written, so pointer and id
    // stay a pair.
    nextState = GetState(id);
    nextId = id;
}

void StateMachine::ChangeState(StateId id, bool dontCheckForSameState) {
    // Looked up before anything else, so an unknown id throws while the current state is still
    // entered. A forced change to the current id runs Exit and then Enter on the same state, which
    // also becomes the previous one.
    IState* target = GetState(id);
    if (!dontCheckForSameState && currentState && currentId == id) {
        throw std::logic_error("Can't change state, already in the " + TypeName(typeid(*currentState)) +
                               "state!If this was intended, you can force the state change by calling ChangeState "
                               "with true for dontCheckForSameState parameter");
    }
    InternalChange(target, id);
}

void StateMachine::ChangeStateToInstance(StateId id, std::shared_ptr<IState> state) {
    // Taken before the move below leaves the shared pointer empty.
    IState* raw = state.get();
    AddState(id, std::move(state));
    InternalChange(raw, id);
}

void StateMachine::GoToPreviousState() {
    if (previousState) {
        // The state being left becomes the new previous one, so repeated calls alternate: from A
        // with previous B, the first goes to B and the second back to A. The arguments must be
        // passed by value because InternalChange overwrites both fields.
        InternalChange(previousState, previousId);
    }
}

void StateMachine::GoToNextState() {
    // The next state stays set after the change, so a later call goes to it again.
    if (nextState) {
        InternalChange(nextState, nextId);
    }
}

void StateMachine::Update() {
    if (currentState) {
        currentState->Update();
    }
}

void StateMachine::InternalChange(IState* state, std::optional<StateId> id) {
    if (currentState) {
        currentState->Exit();
    }
    // Exit may itself have changed state; the previous state is whatever is current after it.
    previousState = currentState;
    previousId = currentId;
    // Recorded before Enter, so that CurrentState and IsCurrent already answer with the new state
    // there, and a change made inside Enter exits the right one.
    currentState = state;
    currentId = id;
    if (state) {
        state->Enter();
    }
}

} // namespace Vexa
