#pragma once
// The level won on the wheel of fortune: the career template the wheel stored in the player record, played like a
// challenge level (own gates, progress bar, exit button, respawns without lives). Its finish flow completes the
// wheel's pending spin; leaving early leaves the spin pending.

#include "modes/StateGameSingleLevel.h"

namespace Vexa {

/// The wheel-of-fortune single level mode.
class StateGameSL : public StateGameSingleLevel {
public:
    using StateGameSingleLevel::StateGameSingleLevel;

protected:
    int ChooseLevelID() const override;
    /// A wheel level reports as the start of the next challenge: it has no start event of its own.
    void LogStart() override { LogChallengeStart(); }
    std::shared_ptr<MediatorGameFinish> CreateFinishMediator() override;
    const char* LogName() const override { return "StateGameSL"; }
};

} // namespace Vexa
