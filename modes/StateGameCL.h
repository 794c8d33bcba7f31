#pragma once
// The challenge level: one career template from the challenge list, chosen by the player's challenge counter,
// played once more with its own gates, a progress bar and an exit button. The run is the career run's without
// lives or skips: the economy's run starts at the first push, spawnpoints only move the respawn point, a fall
// respawns there, and the gate or a roulette ends the run in the challenge finish flow, which raises the counter,
// so leaving early plays the same challenge next time. Every way out returns to the menu. Entered from
// pick-a-game and from the wheel of fortune.

#include "modes/OwnLevelRun.h"
#include "modes/SideModeSteps.h"
#include "flow/StateGameBase.h"

namespace Vexa {

/// The challenge level mode.
class StateGameCL : public StateGameBase {
    OwnLevelRun ownLevel{*this};

public:
    StateGameCL(StateMachine& stateMachine, SharedData& shared);

    /// The career level id a challenge counter plays: the challenge list's entry at counter mod its length.
    static int LevelIDForChallenge(int challengeCounter);

    /// The mode's level and the id it was loaded by (held by its level part).
    engine::Ref<Level>& currentLevel = ownLevel.currentLevel;
    int& currentLevelID = ownLevel.currentLevelID;

    /// Playable when the challenge the next entry would load has a template.
    bool IsPlayable() const override { return OwnLevelRun::Exists(LevelLayout()); }
    void Enter() override;
    /// The finish flow's continuation: time runs again and the mode is left.
    void OnFinishContinue() { LeaveAfterFinish(*this); }

protected:
    /// Gates, a roulette and the exit button.
    RunPolicy Policy() const override;
    /// The challenge template of the player's counter, its finish above the origin.
    virtual OwnLevelRun::Layout LevelLayout() const;
    void LogStart() override;
    void OnFall() override;
    std::shared_ptr<MediatorGameFinish> CreateFinishMediator() override;
};

} // namespace Vexa
