#pragma once
// A state for menu tests that leave a game mode out of their machine: it stands under the mode's id, so the menu
// can be returned to from there, does nothing on entry, exit or frame, and reports itself not playable, so every
// entry point of the mode tells the player instead of spending anything.
//
//     machine.AddState(StateId::GameRaces, std::make_shared<vexatest::StubModeState>(machine, shared));

#include "core/BaseState.h"

namespace vexatest {

/// An inert, unplayable state.
class StubModeState : public Vexa::BaseState {
public:
    using BaseState::BaseState;
    bool IsPlayable() const override { return false; }
};

} // namespace vexatest
