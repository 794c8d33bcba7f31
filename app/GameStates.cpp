/*
 * Ties each StateId listed below to a maker for one concrete state class, so code that holds only
 * an id can have the right state built. What is stored is a pointer to a MakeState instantiation,
 * so registering constructs no state.
 */
#include "app/GameStates.h"

#include "core/StateRegistry.h"
#include "flow/collection/StateBallsCollection.h"
#include "flow/StateGame.h"
#include "flow/StateLoading.h"
#include "flow/StateMenu.h"
#include "flow/collection/StateWorlds.h"
#include "modes/SideModeStates.h"
#include "races/arena/ArenaStates.h"
#include "races/racing/StateGameRaces.h"
#include "modes/StateGameBanana.h"
#include "modes/StateGameRL.h"

namespace Vexa {

// RegisterAllTypes calls this from its run-once initialiser. A new top-level state needs its
// header included above and a line here, since nothing else in this function supplies a maker for
// its id.
void RegisterGameStates() {
    StateRegistry::Register(StateId::Loading, &MakeState<StateLoading>);
    StateRegistry::Register(StateId::Menu, &MakeState<StateMenu>);
    StateRegistry::Register(StateId::Worlds, &MakeState<StateWorlds>);
    StateRegistry::Register(StateId::BallsProgression, &MakeState<StateBallsProgression>);
    StateRegistry::Register(StateId::Game, &MakeState<StateGame>);
    StateRegistry::Register(StateId::GameSBL, &MakeState<StateGameSBL>);
    StateRegistry::Register(StateId::GameCL, &MakeState<StateGameCL>);
    StateRegistry::Register(StateId::GameSL, &MakeState<StateGameSL>);
    StateRegistry::Register(StateId::GameRL, &MakeState<StateGameRL>);
    StateRegistry::Register(StateId::GamePortals, &MakeState<StateGamePortals>);
    StateRegistry::Register(StateId::GameBanana, &MakeState<StateGameBanana>);
    StateRegistry::Register(StateId::GamePVP, &MakeState<StateGamePVP>);
    StateRegistry::Register(StateId::GameRaces, &MakeState<StateGameRaces>);
    StateRegistry::Register(StateId::GameBonusPortal, &MakeState<StateGameBonusPortal>);
}

} // namespace Vexa
