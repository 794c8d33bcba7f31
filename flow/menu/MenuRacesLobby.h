#pragma once
// The races lobby over the home screen: it draws eight opponents, shows the player's race tickets and starts the
// races mode for 10 tickets, or, without enough of them, from the no-tickets window for an RV ticket or a
// rewarded video. What the race was paid with is kept for the races state, which takes it over on entry and gives
// it back when the race cannot start after all (a video cannot be given back). A build without the races mode
// says so and takes nothing.

namespace Vexa {

class MenuCrossPromo;
class MenuRewardedRequests;
class MenuStarts;
class SharedData;
class StateMachine;

/// What the race the lobby started last was paid with.
struct RacesEntryPayment {
    int tickets = 0;
    int rvTickets = 0;
};

/// The lobby's and the no-tickets window's answers.
class MenuRacesLobby {
public:
    /// Race tickets one race costs.
    static constexpr int RACE_TICKETS_COST = 10;

    MenuRacesLobby(StateMachine& stateMachine, SharedData& shared, MenuCrossPromo& crossPromo,
                   MenuRewardedRequests& rewarded, MenuStarts& starts, RacesEntryPayment& payment);

    void ScreenHome_OnRaces();
    void StartRaces_OnRace();
    void StartRaces_OnBack();
    void NoTickets_OnRace();
    void NoTickets_OnBack();
    /// A session with no level, then the fade into the races mode.
    void GoToGameRaces();

private:
    StateMachine& stateMachine;
    SharedData& shared;
    MenuCrossPromo& crossPromo;
    MenuRewardedRequests& rewarded;
    MenuStarts& starts;
    RacesEntryPayment& payment;
};

} // namespace Vexa
