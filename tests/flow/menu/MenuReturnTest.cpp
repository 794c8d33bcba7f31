// Where the menu is entered from: each previous state read as a run, a ball screen, a collection screen or
// loading, and the bonus-portal detour as none of them.

#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "flow/menu/MenuReturn.h"
#include "tests/support/StubModeState.h"

#include <gtest/gtest.h>

#include <memory>

namespace menutest {
namespace {

using namespace Vexa;

TEST(MenuReturnTest, EachPreviousStateCountsAsWhatItIs) {
    struct Case {
        StateId previous;
        bool run, ballScreen, collectionScreen, loading;
    };
    const Case cases[] = {
        {StateId::Loading, false, false, false, true},
        {StateId::Game, true, false, false, false},
        {StateId::GameSBL, true, false, false, false},
        {StateId::GameCL, true, false, false, false},
        {StateId::GameSL, true, false, false, false},
        {StateId::GameRL, true, false, false, false},
        {StateId::GamePortals, true, false, false, false},
        {StateId::GameBanana, true, false, false, false},
        {StateId::GamePVP, true, false, false, false},
        {StateId::GameRaces, true, false, false, false},
        // The detour returns inside a career run: the pop-ups that need a finished run are not offered.
        {StateId::GameBonusPortal, false, false, false, false},
        {StateId::BallsProgression, false, true, true, false},
        {StateId::Worlds, false, false, true, false},
    };
    SharedData shared;
    StateMachine machine;
    machine.AddState(StateId::Menu, std::make_shared<vexatest::StubModeState>(machine, shared));
    for (const Case& c : cases) {
        machine.AddState(c.previous, std::make_shared<vexatest::StubModeState>(machine, shared));
    }
    EXPECT_FALSE(MenuReturn::Of(machine).fromLoading) << "nothing before the first change";
    for (const Case& c : cases) {
        SCOPED_TRACE(StateIdName(c.previous));
        machine.ChangeState(c.previous);
        machine.ChangeState(StateId::Menu);
        const MenuReturn from = MenuReturn::Of(machine);
        EXPECT_EQ(from.fromRun, c.run);
        EXPECT_EQ(from.fromBallScreen, c.ballScreen);
        EXPECT_EQ(from.fromCollectionScreen, c.collectionScreen);
        EXPECT_EQ(from.fromLoading, c.loading);
    }
}

} // namespace
} // namespace menutest
