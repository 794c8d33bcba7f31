#pragma once
// The challenge level: one career template from the challenge list, chosen by the player's challenge counter,
// played once more with its own gates, a progress bar and an exit button. Its finish flow raises the counter, so
// leaving early plays the same challenge next time. Entered from pick-a-game and from the wheel of fortune.

#include "modes/StateGameSingleLevel.h"

namespace Vexa {

/// The challenge level mode.
class StateGameCL : public StateGameSingleLevel {
public:
    using StateGameSingleLevel::StateGameSingleLevel;

    /// The career level id a challenge counter plays: the challenge list's entry at counter mod its length.
    static int LevelIDForChallenge(int challengeCounter);

protected:
    int ChooseLevelID() const override;
    void LogStart() override { LogChallengeStart(); }
    std::shared_ptr<MediatorGameFinish> CreateFinishMediator() override;
    const char* LogName() const override { return "StateGameCL"; }
};

} // namespace Vexa
