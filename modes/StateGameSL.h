#pragma once
// The level won on the wheel of fortune: the career template the wheel stored in the player record, played like a
// challenge level (own gates, progress bar, exit button, respawns without lives). Its finish flow completes the
// wheel's pending spin; leaving early leaves the spin pending.

#include "modes/OwnLevelRun.h"
#include "modes/SideModeSteps.h"
#include "flow/StateGameBase.h"

namespace Vexa {

/// The wheel-of-fortune single level mode.
class StateGameSL : public StateGameBase {
    OwnLevelRun ownLevel{*this};

public:
    StateGameSL(StateMachine& stateMachine, SharedData& shared);

    /// The mode's level and the id it was loaded by (held by its level part).
    engine::Ref<Level>& currentLevel = ownLevel.currentLevel;
    int& currentLevelID = ownLevel.currentLevelID;

    /// Playable when the wheel's level has a template.
    bool IsPlayable() const override { return OwnLevelRun::Exists(LevelLayout()); }
    void Enter() override;
    /// The finish flow's continuation: time runs again and the mode is left.
    void OnFinishContinue() { LeaveAfterFinish(*this); }

protected:
    /// Gates, a roulette and the exit button, as the challenge level.
    RunPolicy Policy() const override;
    /// The career template the wheel stored, its finish above the origin.
    virtual OwnLevelRun::Layout LevelLayout() const;
    /// A wheel level reports as the start of the next challenge: it has no start event of its own.
    void LogStart() override;
    void OnFall() override;
    std::shared_ptr<MediatorGameFinish> CreateFinishMediator() override;
};

} // namespace Vexa
