#pragma once
// The top-level states besides loading. The menu, meta and game-mode states are built by their own
// subsystems; until then each is the minimal state here: it logs its enter and exit and, on its first frame,
// returns the player to the menu, so a pick of a mode this build lacks never leaves the game without a screen.

#include "core/BaseState.h"
#include "flow/StateBallsCollection.h"
#include "flow/StateMenu.h"
#include "flow/StateWorlds.h"
#include "flow/StateGame.h"

#include <string>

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

private:
    const char* name;
    bool leaving = false;
};

#define VEXA_PLACEHOLDER_STATE(Type)                                                                                   \
    class Type : public PlaceholderState {                                                                             \
    public:                                                                                                            \
        Type(StateMachine& stateMachine, SharedData& shared) : PlaceholderState(stateMachine, shared, #Type) {}        \
    };

VEXA_PLACEHOLDER_STATE(StateGameSBL)
VEXA_PLACEHOLDER_STATE(StateGameCL)
VEXA_PLACEHOLDER_STATE(StateGameSL)
VEXA_PLACEHOLDER_STATE(StateGameRL)
VEXA_PLACEHOLDER_STATE(StateGamePortals)
VEXA_PLACEHOLDER_STATE(StateGameBanana)
VEXA_PLACEHOLDER_STATE(StateGamePVP)
VEXA_PLACEHOLDER_STATE(StateGameRaces)
VEXA_PLACEHOLDER_STATE(StateGameBonusPortal)

#undef VEXA_PLACEHOLDER_STATE

} // namespace Vexa
