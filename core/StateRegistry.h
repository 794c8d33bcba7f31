#pragma once
// How the game's top-level states are made: one maker per state id, filled once by the composition root
// (app/GameStates.cpp) and read by the game's entry component when it builds its state machine, so the entry
// (in flow/) never names the states of the folders above it.

#include "core/StateId.h"

#include <memory>

namespace Vexa {

class IState;
class SharedData;
class StateMachine;

/// Makes the state of one id for a machine and its shared context.
using StateMaker = std::shared_ptr<IState> (*)(StateMachine& machine, SharedData& shared);

/// The makers of the top-level states, one per id.
class StateRegistry {
public:
    /// Registers the maker of an id, replacing an earlier one.
    static void Register(StateId id, StateMaker make);
    /// True when a maker is registered for the id.
    static bool Has(StateId id);
    /// Adds one state of every registered id to the machine, in id order; returns how many it added.
    static int Populate(StateMachine& machine, SharedData& shared);
};

/// The maker of a state class constructed from the machine and the shared context.
template <typename T> std::shared_ptr<IState> MakeState(StateMachine& machine, SharedData& shared) {
    return std::make_shared<T>(machine, shared);
}

} // namespace Vexa
