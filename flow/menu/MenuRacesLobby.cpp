/*
 * Leads from the home screen through the start window and, when race tickets run short, the
 * no-tickets window to the fade into the races mode. The windows call back through lambdas that
 * capture this, so the object has to outlive their use. Both race handlers check first that the
 * mode can be played, and both write payment before GoToGameRaces, so the record is in place when
 * the mode changes.
 */
#include "flow/menu/MenuRacesLobby.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "flow/menu/MenuCrossPromo.h"
#include "flow/menu/MenuRewardedRequests.h"
#include "flow/menu/MenuStarts.h"
#include "flow/PlayableModes.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenNoTickets.h"
#include "ui/screens/menu/ScreenStartRaces.h"

namespace Vexa {

using GA = GameAnalyticsController;

MenuRacesLobby::MenuRacesLobby(StateMachine& stateMachine, SharedData& shared, MenuCrossPromo& crossPromo,
                               MenuRewardedRequests& rewarded, MenuStarts& starts, RacesEntryPayment& payment)
    : stateMachine(stateMachine), shared(shared), crossPromo(crossPromo), rewarded(rewarded), starts(starts),
      payment(payment) {}

void MenuRacesLobby::ScreenHome_OnRaces() {
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->screenGarageHelp != nullptr) {
        u->screenGarageHelp->Hide(false);
    }
    crossPromo.DontShowCrossPromo();
    // Drops the record of an earlier race, so that opening the lobby and leaving again does not
    // keep an old cost.
    payment = {};
    // Has to come before SetDetails below, which hands the names and spheres in shared to the
    // window.
    shared.UpdateOpponentsDetails();
    if (u != nullptr && u->screenStartRaces != nullptr) {
        u->screenStartRaces->Show(false);
        u->screenStartRaces->SetActions([this] { StartRaces_OnRace(); }, [this] { StartRaces_OnBack(); });
        u->screenStartRaces->SetDetails(shared.opponentsNames, shared.opponentsSpheres);
        u->screenStartRaces->SetTickets(true, shared.economy->GetTickets(), EconomySettings::GetMaxTickets(),
                                        RACE_TICKETS_COST);
    }
    // Both logs are written even when there is no UI root to show the window in.
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::Tournament);
    GA::Instance()->LogRacesInteraction(GA::RacesInteraction::OpenWindow, shared.economy->GetLastUnlockedLevel());
}

void MenuRacesLobby::StartRaces_OnRace() {
    Economy& economy = *shared.economy;
    UI* u = UI::From(shared.UI);
    if (!IsModePlayable(stateMachine, StateId::GameRaces)) {
        TellModeComingSoon(u, "Races"); // no ticket is taken for a race that cannot start
        return;
    }
    // Nine tickets open the no-tickets window, ten go on to the race. The start window is not
    // hidden here, which is why NoTickets_OnBack has only the no-tickets window to hide.
    if (economy.GetTickets() < RACE_TICKETS_COST) {
        if (u != nullptr && u->screenNoTickets != nullptr) {
            u->screenNoTickets->Show(false);
            u->screenNoTickets->SetActions([this] { NoTickets_OnRace(); }, [this] { NoTickets_OnBack(); });
            if (u->screenNoTickets->ticketsDisplay != nullptr) {
                u->screenNoTickets->ticketsDisplay->SetValue(economy.GetTickets(), RACE_TICKETS_COST);
            }
        }
        return;
    }
    // The answer of ConsumeTickets decides: the payment is recorded and the mode changed only when
    // the tickets were really taken.
    if (economy.ConsumeTickets(RACE_TICKETS_COST)) {
        payment = {RACE_TICKETS_COST, 0};
        GoToGameRaces();
    }
}

void MenuRacesLobby::StartRaces_OnBack() {
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->screenStartRaces != nullptr) {
        u->screenStartRaces->Hide(false);
    }
    // Ends the hold that ScreenHome_OnRaces put on the cross promo. NoTickets_OnBack does not do
    // this, because it leads back to the start window and not to the home screen.
    crossPromo.CanShowCrossPromo(u);
}

void MenuRacesLobby::NoTickets_OnRace() {
    if (!IsModePlayable(stateMachine, StateId::GameRaces)) {
        TellModeComingSoon(UI::From(shared.UI), "Races"); // no RV ticket or video for a race that cannot start
        return;
    }
    // Read before the request, since the ticket is gone by the time the callback runs: 3 before
    // and 2 after record {0, 1}. The callback belongs to the ticket route; a video's reward is
    // reported by MenuRewardedRequests::Grant as RacesNoTickets instead.
    const int rvTicketsBefore = shared.economy->GetRVTickets();
    rewarded.Request(shared, true, Dromel::AdPlacement::RacesNoTickets, [this, rvTicketsBefore] {
        // An RV ticket is spent before this success; a video leaves the count as it was.
        payment = {0, shared.economy->GetRVTickets() < rvTicketsBefore ? 1 : 0};
        GoToGameRaces();
    });
}

void MenuRacesLobby::NoTickets_OnBack() {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenNoTickets != nullptr) {
        u->screenNoTickets->Hide(false);
    }
}

void MenuRacesLobby::GoToGameRaces() {
    starts.OpenSession(-1); // the races mode picks its course; it starts whatever the economy answers
    starts.ChangeToModeAfterFade(StateId::GameRaces);
}

} // namespace Vexa
