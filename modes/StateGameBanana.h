#pragma once
// The banana hunt: on one of the four "Bananas" levels the player has 30 seconds of run time to take as many
// bananas as possible, while eight ghosts with physical bodies and generated names, replays of built-in records,
// roll through the same level and take every banana they touch. The last five seconds are counted down with a
// flash of the screen edge; at the time-out the ball and the ghosts freeze and the banana finish flow pays the
// bananas. A roulette ends the hunt early (and stores the run as a record). The player record's banana counter
// rises on every entry, so the next hunt plays the next level. The level's start stands at the world origin, where
// its records were made; it has no gates, no exit button and no progress bar: quitting is done from the pause
// screen. The run starts as soon as the level has loaded, with the ghosts' replay; a fall respawns at the last
// spawnpoint.

#include "flow/StateGameBase.h"
#include "modes/GhostRun.h"
#include "modes/OwnLevelRun.h"
#include "modes/SideModeSteps.h"

#include <string>

namespace Vexa {

/// The banana hunt mode.
class StateGameBanana : public StateGameBase {
    GhostRun ghosts;
    OwnLevelRun ownLevel;

public:
    StateGameBanana(StateMachine& stateMachine, SharedData& shared);

    /// Template prefix of the banana levels.
    static constexpr const char* PREFIX = "Bananas";
    /// Banana levels ("Bananas" 1 to 4).
    static constexpr int LEVELS_COUNT = 4;
    /// Ghosts: one built-in record from each triple 1-3, 4-6, ..., 22-24.
    static constexpr int GHOSTS = 8;
    /// The countdown's first number; it shows as the remaining time passes it.
    static constexpr int COUNTDOWN_START = 5;

    /// The mode's level and the id it was loaded by (held by its level part).
    engine::Ref<Level>& currentLevel = ownLevel.currentLevel;
    int& currentLevelID = ownLevel.currentLevelID;
    /// Bananas the player took in this run.
    int bananaCount = 0;
    /// The next countdown number to show, 5 down to 0.
    int notificationCount = COUNTDOWN_START;

    /// The template id a banana counter plays: 1 to 4 in turn.
    static int LevelIDForCounter(int lastBananaLevel);
    /// The built-in record of ghost k (1..8) for a draw r in 0..2: 3k - r.
    static std::string RecordNameFor(int k, int r);

    /// Playable when the banana level the next entry would load has a template.
    bool IsPlayable() const override { return OwnLevelRun::Exists(LevelLayout()); }
    void Enter() override;
    /// Hands the ball over and asks for the run start at once.
    void Start() override;
    /// Stores the finished run as the level's next own record; false when it could not be stored.
    bool FinishCurrentGameRecording();
    /// The finish flow's continuation: time runs again and the mode is left.
    void OnFinishContinue() { LeaveAfterFinish(*this); }
    /// Loads the eight ghosts (each a random record of its triple).
    void LoadOpponents();
    /// A ghost's body entered a collectable: it is taken towards that ghost and gone for the player.
    void PhysicalGhost_OnCollectableReached(VexaTarget* ghostTarget, engine::Collider* collider);
    /// The hunt timer, its fill and the countdown; the time-out.
    void Update() override;
    /// The time-out: the ball and the ghosts freeze and the banana finish flow starts.
    void FinishGame();

protected:
    /// No gates and no exit button; a roulette, and the pause screen quits.
    RunPolicy Policy() const override;
    /// The "Bananas" template of this entry, its start at the world origin, filed by its id; only the group 1
    /// containers are filled, with bananas.
    virtual OwnLevelRun::Layout LevelLayout() const;
    /// The banana counter instead of the progress bar and the exit button.
    void ShowRunDisplays();
    void OnFall() override;
    void OnOtherCollectableTaken(CollectableTypes type) override;
    void OnListeners(bool active) override;
    /// The roulette: the run is stored, then the banana finish flow.
    std::shared_ptr<MediatorGameFinish> CreateFinishMediator() override;
    void OnExit() override;

private:
    /// The counter value read at this entry, before it was raised.
    int lastBananaLevel = 0;
    /// Between Enter and Exit: the level is the one of lastBananaLevel, not of the raised counter.
    bool inHunt = false;
};

} // namespace Vexa
