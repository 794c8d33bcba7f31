#pragma once
// The way on from a finished career level, once the finish flow has committed its rewards and calls back: time
// runs again, the session ends, the next level becomes current, and either pick-a-game comes up (when the last
// unlocked level is 1 more than a multiple of PICK_GAME_EVERY, counted after the unlock) or the career levels
// reload and the menu follows with the next level's difficulty set from the lives kept at the finish. A mode
// picked there opens a session of its own and is entered behind a fade. StateGame owns one; CareerScene hosts it.

#include "core/StateId.h"
#include "flow/StateGameBase.h"
#include "flow/career/CareerHost.h"

#include <functional>

namespace Vexa {

enum class GameMode : int;

/// The career finish's continuation.
class CareerFinishContinue {
public:
    using GameState = StateGameBase::GameState;
    /// Pick-a-game follows every this many unlocked levels.
    static constexpr int PICK_GAME_EVERY = 5;
    /// Seconds of the fade into a picked mode.
    static constexpr float PICK_FADE = 0.5f;

    /// What the continuation drives: the economy, the finish flow, the career window and the way out.
    class Host : public CareerHost {
    public:
        /// Time scale 1, also ending a roulette's slow-down.
        virtual void RestoreTimeScale() = 0;
        /// The finish flow let go of.
        virtual void DropFinishFlow() = 0;
        /// The level manager's next loaded level becomes current.
        virtual void AdvanceLevel() = 0;
        /// Reloads the career levels, then calls then; false (nothing called) without a level manager.
        virtual bool LoadLevels(std::function<void()> then) = 0;
        /// Opens pick-a-game with its two continuations; false when that flow is not available.
        virtual bool ShowPickGame(std::function<void(GameMode)> onPlay, std::function<void()> onContinue) = 0;
        /// The current career level's difficulty set for the lives; false when no career level is loaded.
        virtual bool SetNextDifficulty(int livesOnLevelFinish) = 0;
        virtual int LivesOnLevelFinish() const = 0;
        /// Behind a fade of seconds (at once without an interface), then.
        virtual void Transition(float seconds, std::function<void()> then) = 0;
        /// Into the picked side mode, whose state is state.
        virtual void EnterSideMode(GameMode mode, StateId state) = 0;
        virtual void ChangeToMenu() = 0;
    };

    explicit CareerFinishContinue(Host& host) : host(host) {}

    /// The finish flow's continuation.
    void OnFinishContinue();
    /// Pick-a-game shown when this finish earns it; false otherwise.
    bool TryShowPickGame();
    void PickGame_OnPlay(GameMode gameMode);
    void PickGame_OnContinue();
    /// The career levels are loaded again: the next level's difficulty, then the menu.
    void FinishContinueLevelsLoaded();
    /// Whether a finish after which the last unlocked level is this one offers pick-a-game.
    static bool EarnsPickGame(int lastUnlockedLevel) { return (lastUnlockedLevel - 1) % PICK_GAME_EVERY == 0; }

private:
    void ReloadLevels();

    Host& host;
};

} // namespace Vexa
