#pragma once
// The super bonus level: one of the nine "sbl" coin runs, chosen by the player's super bonus counter. The coin
// counter stays on screen, every spawnpoint shows a ball of the player's model, the rolling sound is pitched up,
// and any fall restarts the whole run with the coins lost. It has no gates, no exit button and ends only at a
// roulette, in a finish flow that raises the counter.

#include "modes/OwnLevelRun.h"
#include "modes/SideModeSteps.h"
#include "flow/StateGameBase.h"

namespace Vexa {

/// The super bonus level mode.
class StateGameSBL : public StateGameBase {
    OwnLevelRun ownLevel{*this};

public:
    StateGameSBL(StateMachine& stateMachine, SharedData& shared);

    /// Number of super bonus templates ("sbl" 1 to 9).
    static constexpr int LEVELS_COUNT = 9;
    /// Template prefix of the super bonus levels.
    static constexpr const char* PREFIX = "sbl";
    /// Rolling-sound pitch factor on a super bonus level.
    static constexpr float ROLLING_PITCH = 1.2f;

    /// The template id a super bonus counter plays: 1 to 9 in turn.
    static int LevelIDForCounter(int superBonusCounter);

    /// The mode's level and the id it was loaded by (held by its level part).
    engine::Ref<Level>& currentLevel = ownLevel.currentLevel;
    int& currentLevelID = ownLevel.currentLevelID;

    /// Playable when the super bonus level the next entry would load has a template.
    bool IsPlayable() const override { return OwnLevelRun::Exists(LevelLayout()); }
    void Enter() override;
    /// The finish flow's continuation: time runs again and the mode is left.
    void OnFinishContinue() { LeaveAfterFinish(*this); }

protected:
    /// No gates and no exit button; a roulette, the coin counter, spawnpoint balls, and a restart at every fall.
    RunPolicy Policy() const override;
    /// The "sbl" template of the player's counter, its finish above the origin, one key kept and never taken.
    virtual OwnLevelRun::Layout LevelLayout() const;
    void LogStart() override;
    void OnFall() override;
    std::shared_ptr<MediatorGameFinish> CreateFinishMediator() override;
};

} // namespace Vexa
