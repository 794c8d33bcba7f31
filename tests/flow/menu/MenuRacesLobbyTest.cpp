// The races lobby: ten race tickets pay for a race; with fewer the no-tickets window shows the count against the
// cost and races for an RV ticket or a video, leaving the race tickets alone; what paid is handed to the races
// state.

#include "core/BaseState.h"
#include "core/Economy.h"
#include "core/StateMachine.h"
#include "engine/ui/Text.h"
#include "flow/menu/MenuCrossPromo.h"
#include "flow/menu/MenuRacesLobby.h"
#include "flow/menu/MenuRewardedRequests.h"
#include "flow/menu/MenuStarts.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/CoinsDisplay.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenNoTickets.h"
#include "ui/screens/menu/ScreenStartRaces.h"

#include <memory>

namespace menutest {
namespace {

using namespace Vexa;

// Plays the lobby's handlers against a small state machine and reads the result in three places:
// the economy's ticket counts, the payment record and the current state. Starting a race takes
// either race tickets or an RV ticket, notes which in the payment, and changes state only after a
// fade, so the tests run frames before they look at the machine. With neither kind of ticket the
// lobby leaves a rewarded request waiting instead.
class MenuRacesLobbyTest : public MenuFixture {
protected:
    // The base goes first, since it prepares the shared context the states are given. Entering
    // Menu at the end gives the tests a known state to leave.
    void SetUp() override {
        MenuFixture::SetUp();
        for (StateId id : {StateId::Menu, StateId::GameRaces}) {
            machine.AddState(id, std::make_shared<BaseState>(machine, shared)); // playable stand-ins
        }
        machine.ChangeState(StateId::Menu);
    }
    // Spends whatever the player holds before adding, so the count is exact whatever a new economy
    // starts with.
    void SetTickets(int tickets) {
        economy().ConsumeTickets(economy().GetTickets());
        economy().AddTickets(tickets, 100);
    }
    StateMachine machine;
    MenuCrossPromo crossPromo;
    MenuRewardedRequests rewarded;
    MenuStarts starts{machine, shared};
    RacesEntryPayment payment{3, 3}; // stale: opening the lobby forgets it
    MenuRacesLobby lobby{machine, shared, crossPromo, rewarded, starts, payment};
};

TEST_F(MenuRacesLobbyTest, TenTicketsPayForARace) {
    SetTickets(12);
    lobby.ScreenHome_OnRaces();
    EXPECT_TRUE(ui->screenStartRaces->isVisible);
    EXPECT_EQ(payment.tickets, 0);
    EXPECT_EQ(payment.rvTickets, 0);
    lobby.StartRaces_OnRace();
    // The ten tickets are taken on the press itself, 12 - 10 = 2, before the fade has run.
    EXPECT_EQ(economy().GetTickets(), 2);
    EXPECT_EQ(payment.tickets, MenuRacesLobby::RACE_TICKETS_COST);
    Run(1.0f);
    EXPECT_TRUE(machine.IsCurrent(StateId::GameRaces));
    EXPECT_EQ(economy().GetSessionLevelID(), -1) << "the races mode picks its course";
}

TEST_F(MenuRacesLobbyTest, WithoutTenTicketsAnRVTicketPaysAndTheRaceTicketsStay) {
    SetTickets(9);
    GiveRVTickets(1);
    lobby.ScreenHome_OnRaces();
    lobby.StartRaces_OnRace();
    ASSERT_TRUE(ui->screenNoTickets->isVisible);
    ASSERT_NE(ui->screenNoTickets->ticketsDisplay, nullptr);
    EXPECT_EQ(ui->screenNoTickets->ticketsDisplay->text->GetText(), "9/10");
    // Nine tickets are one short, so the press opened the window and started nothing.
    EXPECT_TRUE(machine.IsCurrent(StateId::Menu));
    lobby.NoTickets_OnRace();
    Run(2.0f); // the ticket's animation, then the fade
    EXPECT_TRUE(machine.IsCurrent(StateId::GameRaces));
    // The RV ticket paid in full; the nine race tickets are not used as part of the price.
    EXPECT_EQ(economy().GetTickets(), 9);
    EXPECT_EQ(economy().GetRVTickets(), 0);
    EXPECT_EQ(payment.tickets, 0);
    EXPECT_EQ(payment.rvTickets, 1);
    EXPECT_FALSE(ui->screenNoTickets->isVisible);
}

TEST_F(MenuRacesLobbyTest, WithoutTicketsOfEitherKindAVideoIsAskedFor) {
    SetTickets(0);
    lobby.ScreenHome_OnRaces();
    lobby.NoTickets_OnRace();
    // The player was given no RV ticket, so the same handler falls through to a video and the race
    // waits for its result.
    EXPECT_TRUE(rewarded.waitingForRacesNoTickets);
    EXPECT_EQ(rewarded.currentAdPlacement, Dromel::AdPlacement::RacesNoTickets);
    lobby.NoTickets_OnBack();
    EXPECT_FALSE(ui->screenNoTickets->isVisible);
    lobby.StartRaces_OnBack();
    EXPECT_FALSE(ui->screenStartRaces->isVisible);
    EXPECT_TRUE(crossPromo.canShowCrossPromo) << "closing the lobby allows the cross promotion";
}

} // namespace
} // namespace menutest
