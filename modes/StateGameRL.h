#pragma once
// The race level: one of the eight "race" templates, picked by the player's race counter, raced against up to ten
// ghosts: the player's own latest finished runs on that level first (at most five are kept), then the built-in
// records "10" downwards. Every frame the player and the ghosts are ranked by how far each has come from the start
// towards the finish, and each ball carries its place on a badge. The place when the run ends (at the finish gate
// or a roulette) decides the pay in the race-level finish flow, which also raises the counter, so a quit plays the
// same race again; the finished run is stored as a new own record, so the next race on the level meets it too.
// The level stands with its own origin at the world origin, where its records were made. The run starts as soon
// as the level has loaded, with the recording of the player's ball and the ghosts' replay; a fall respawns at the
// last spawnpoint.

#include "flow/StateGameBase.h"
#include "modes/GhostRun.h"
#include "modes/OwnLevelRun.h"
#include "modes/SideModeSteps.h"

#include <string>
#include <vector>

namespace Vexa {

class VexaTarget;

/// The race level mode.
class StateGameRL : public StateGameBase {
    GhostRun ghosts;
    OwnLevelRun ownLevel;

public:
    StateGameRL(StateMachine& stateMachine, SharedData& shared);

    /// Template prefix of the race levels.
    static constexpr const char* PREFIX = "race";
    /// Ghosts at most: own records take the first slots, built-in records fill the rest.
    static constexpr int GHOST_SLOTS = 10;
    /// Rolling-sound pitch factor on a race level (the career's bonus-level pitch).
    static constexpr float ROLLING_PITCH = 1.2f;

    /// The mode's level and the id it was loaded by (held by its level part).
    engine::Ref<Level>& currentLevel = ownLevel.currentLevel;
    int& currentLevelID = ownLevel.currentLevelID;
    /// The race field: the player's ball first, then one target per loaded ghost in load order.
    std::vector<VexaTarget*> allVexaTargets;

    /// The template id a race counter plays: the race list's entry at counter mod its length.
    static int LevelIDForCounter(int lastRaceLevel);
    /// The built-in record names tried with k own ghosts loaded: "10" down to k + 1.
    static std::vector<std::string> BuiltInRecordNames(int ownGhosts);
    /// Ranks the field by progress: the furthest is 1, the last is the field's size; a finished ghost counts 1.
    static void RankTargets(std::vector<VexaTarget*>& targets);

    /// Playable when the race the next entry would load has a template.
    bool IsPlayable() const override { return OwnLevelRun::Exists(LevelLayout()); }
    void Enter() override;
    /// Hands the ball over and asks for the run start at once.
    void Start() override;
    /// Stores the finished run as the level's next own record; false when it could not be stored.
    bool FinishCurrentGameRecording();
    /// The finish flow's continuation: time runs again and the mode is left.
    void OnFinishContinue() { LeaveAfterFinish(*this); }

    /// Loads the ghosts of the level: own records, then built-in ones.
    void LoadOpponents();
    /// Destroys every ghost and empties the field.
    void UnloadOpponents();
    /// Each target's progress (from its ball's centre), the ranking and the badges (a finished ghost's badge is
    /// removed, and a ghost's badge that would cover a nearer one on screen waits hidden).
    void UpdateTargetsProgress();
    /// Least distance between two badges on screen, as a share of the screen's height.
    static constexpr float BADGE_SEPARATION = 0.06f;
    void Update() override;

protected:
    /// Gates, a roulette and the exit button.
    RunPolicy Policy() const override;
    /// The "race" template of the player's counter, its own origin at the world origin, filed by its id.
    virtual OwnLevelRun::Layout LevelLayout() const;
    /// Hides the ghosts' badges that would cover a badge nearer the camera on screen.
    void DeclutterBadges();
    /// The player's badge, the ghosts' finish point and the ghosts, once the level has set itself up.
    void OnLevelReady(Level& level);
    void OnFall() override;
    /// The run is stored, then the race-level finish flow gets the player's place.
    std::shared_ptr<MediatorGameFinish> CreateFinishMediator() override;
    void OnExit() override;
};

} // namespace Vexa
