// The composition root's states: every id the game enters has its state, of the class that plays it, so a state
// reached by id from a lower folder (the menu's side modes, the career run's detour) is always there.

#include "app/GameStates.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/StateRegistry.h"
#include "flow/collection/StateBallsCollection.h"
#include "flow/StateGame.h"
#include "flow/StateLoading.h"
#include "flow/StateMenu.h"
#include "flow/collection/StateWorlds.h"
#include "races/racing/StateGameRaces.h"
#include "modes/SideModeStates.h"
#include "races/arena/ArenaStates.h"
#include "modes/StateGameBanana.h"
#include "modes/StateGameRL.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Vexa;

template <typename T> bool Is(IState* state) {
    return dynamic_cast<T*>(state) != nullptr;
}

TEST(GameStates, EveryEnteredIdHasTheStateOfItsClass) {
    vexatest::HeadlessWorld world;
    RegisterGameStates();
    StateMachine machine;
    SharedData shared;
    EXPECT_EQ(StateRegistry::Populate(machine, shared), 14);
    struct Case {
        StateId id;
        std::function<bool(IState*)> is;
    };
    const Case cases[] = {
        {StateId::Loading, Is<StateLoading>},
        {StateId::Menu, Is<StateMenu>},
        {StateId::Worlds, Is<StateWorlds>},
        {StateId::BallsProgression, Is<StateBallsProgression>},
        {StateId::Game, Is<StateGame>},
        {StateId::GameSBL, Is<StateGameSBL>},
        {StateId::GameCL, Is<StateGameCL>},
        {StateId::GameSL, Is<StateGameSL>},
        {StateId::GameRL, Is<StateGameRL>},
        {StateId::GamePortals, Is<StateGamePortals>},
        {StateId::GameBanana, Is<StateGameBanana>},
        {StateId::GamePVP, Is<StateGamePVP>},
        {StateId::GameRaces, Is<StateGameRaces>},
        {StateId::GameBonusPortal, Is<StateGameBonusPortal>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StateIdName(c.id));
        ASSERT_TRUE(machine.HasState(c.id));
        EXPECT_TRUE(c.is(machine.GetState(c.id)));
        // The id's name is the class's own, as logs and analytics read it.
        EXPECT_EQ(StateMachine::TypeName(typeid(*machine.GetState(c.id))), std::string("Vexa.") + StateIdName(c.id));
    }
    EXPECT_FALSE(machine.HasState(StateId::Garage)) << "the dormant garage is entered by no path of the game";
}

} // namespace
