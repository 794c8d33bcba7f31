#pragma once
// The super bonus level: one of the nine "sbl" coin runs, chosen by the player's super bonus counter. The coin
// counter stays on screen, every spawnpoint shows a ball of the player's model, the rolling sound is pitched up,
// and any fall restarts the whole run with the coins lost. It has no gates, no exit button and ends only at a
// roulette, in a finish flow that raises the counter.

#include "modes/StateGameSingleLevel.h"

namespace Vexa {

/// The super bonus level mode.
class StateGameSBL : public StateGameSingleLevel {
public:
    using StateGameSingleLevel::StateGameSingleLevel;

    /// Number of super bonus templates ("sbl" 1 to 9).
    static constexpr int LEVELS_COUNT = 9;
    /// Template prefix of the super bonus levels.
    static constexpr const char* PREFIX = "sbl";
    /// Rolling-sound pitch factor on a super bonus level.
    static constexpr float ROLLING_PITCH = 1.2f;

    /// The template id a super bonus counter plays: 1 to 9 in turn.
    static int LevelIDForCounter(int superBonusCounter);

protected:
    int ChooseLevelID() const override;
    std::string LevelPrefix() const override { return PREFIX; }
    void PrepareCollectables(Level& level) override;
    /// No gates and no exit button; the coin counter, spawnpoint balls, and a restart at every fall.
    RunPolicy Policy() const override;
    std::string StartLabel() const override;
    float RollingPitch() const override { return ROLLING_PITCH; }
    void LogStart() override;
    std::shared_ptr<MediatorGameFinish> CreateFinishMediator() override;
    const char* LogName() const override { return "StateGameSBL"; }
};

} // namespace Vexa
