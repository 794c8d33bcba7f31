#pragma once
// The career run: the player rolls the current career level. The menu has opened an economy session for it and
// placed the ball on the level's start; the state shows the run's HUD, hands over the ball, starts the economy's
// run at the ball's first start and turns the level's events into lives, race tickets, coins, keys and effects.
// A fall costs a life and respawns at the last spawnpoint; with none left the run is suspended behind the
// no-balls window (refill or restart). After falls a skip button carries the ball past the spot (the first skip
// ever is free, counted in "SkipsCount"). The finish gate or a roulette ends the run in MediatorGameFinish; its
// continuation offers pick-a-game after every fifth level or reloads the career levels and returns to the menu.
// The concerns live in parts the state owns (flow/career/Career*): the lives and the no-balls flow, the spawnpoint
// tickets, the skip, the finish continuation and the bonus portal, each hosted by CareerScene. The state keeps
// the hooks of the run frame and forwards its named operations to the parts.

#include "flow/StateGameBase.h"
#include "flow/career/CareerScene.h"

#include <functional>
#include <memory>

namespace Vexa {

class EnvironmentPortal;
enum class GameMode : int;

/// The career run state.
class StateGame : public StateGameBase {
public:
    /// Most lives a player holds.
    static constexpr int MAX_LIVES = CareerLives::MAX_LIVES;
    /// Push given to the ball when the run is handed over.
    static constexpr float START_PUSH = 400.0f;

    StateGame(StateMachine& stateMachine, SharedData& shared) : StateGameBase(stateMachine, shared) {}

    bool waitingForRL = false;
    bool waitingForSBL = false;
    /// Changes to a side mode chosen in pick-a-game (the menu and side-mode states are registered by their owners).
    std::function<void(GameMode)> enterSideMode;
    /// Opens pick-a-game with its two continuations; false when that flow is not available in this build.
    std::function<bool(std::function<void(GameMode)>, std::function<void()>)> showPickGame;

    /// The run's parts and their host (declared first: the parts are handed it).
    CareerScene scene{*this};
    CareerLives careerLives{scene.lives};
    CareerTickets tickets{scene.tickets};
    CareerSkip skip{scene.skip};
    CareerFinishContinue finishContinue{scene.finish};
    CareerBonusPortal bonusPortal{scene.portal};

    /// The menu's start button: opens the session of the current level and enters the career run.
    static bool StartFromMenu(SharedData& shared, StateMachine& stateMachine);
    /// What the menu does on entry for the run: the ball on the current level's start, levels reset and started.
    static void PrepareCareerStart(SharedData& shared);

    Level* currentLevel() const;
    int currentLevelID() const;

    void Enter() override;
    void PauseContinue(bool state) override;
    void Start() override;
    void ResetSpawnpointSpheres() override;
    void ClearSpawnpointSpheres() override;
    void UpdateSpawnpointSpheresStates(bool updateTicketsValue) {
        tickets.UpdateSpawnpointSpheresStates(updateTicketsValue);
    }

    /// Logs the continuous play since the last respawn, then takes the checkpoint.
    void Gameplay_OnSpawnpointReached(engine::Collider* collider) override;
    void EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* portal);
    void EnvironmentPortal_OnEnvironmentChangedBack(EnvironmentPortal* portal);

    void CheckLives() { careerLives.CheckLives(); }
    void ClearLives() { careerLives.ClearLives(); }
    void NoSpheres_OnRefill() { careerLives.NoSpheres_OnRefill(); }
    void NoSpheres_OnRestart() { careerLives.NoSpheres_OnRestart(); }
    void OnRewardedSuccess_RefillBalls() { careerLives.OnRewardedSuccess_RefillBalls(); }
    void NoSpheres_BeforeLivesAdded() { careerLives.NoSpheres_BeforeLivesAdded(); }
    void NoSpheres_AddLife() { careerLives.NoSpheres_AddLife(); }
    void NoSpheres_AfterLivesAdded() { careerLives.NoSpheres_AfterLivesAdded(); }
    bool RefreshSkipForwardButton(bool instant) override { return skip.RefreshSkipForwardButton(instant); }
    void OnSkipForward() override { skip.OnSkipForward(); }
    void OnRewardedSuccess_SkipForward() { skip.OnRewardedSuccess_SkipForward(); }

    void OnFinishContinue() { finishContinue.OnFinishContinue(); }
    bool TryShowPickGame() { return finishContinue.TryShowPickGame(); }
    void PickGame_OnPlay(GameMode gameMode) { finishContinue.PickGame_OnPlay(gameMode); }
    void PickGame_OnContinue() { finishContinue.PickGame_OnContinue(); }
    void FinishContinueLevelsLoaded() { finishContinue.FinishContinueLevelsLoaded(); }
    void Gameplay_OnBonusLevelReached() { bonusPortal.Gameplay_OnBonusLevelReached(); }
    void OnRewardedSuccess_BonusPortalLevel() { bonusPortal.OnRewardedSuccess_BonusPortalLevel(); }

protected:
    RunPolicy Policy() const override;
    Level* RunLevel() const override { return currentLevel(); }
    FinishGate* RunFinishGate() const override;
    void OnFinishGateReached(FinishGate* gate) override;
    void FinishRun(bool atGate) override;
    std::shared_ptr<MediatorGameFinish> CreateFinishMediator() override;
    /// A fall costs a life and respawns at the last spawnpoint; with none left the run is suspended.
    void OnFall() override;
    void LogStart() override;
    void OnRunStarted() override;
    void ResetRunLevel() override;
    void OnSpawnpointTaken(int number) override;
    void OnPauseClosed() override;
    void OnRewardedResult(const Dromel::AdViewInfo& adViewInfo) override;
    void OnListeners(bool active) override;
    void OnExit() override;

private:
    /// The level's label on the progress bar and the notification line: a bonus level's in yellow, any other's
    /// number in white with "GO!".
    void ShowLevelLabel(int levelID);

    // The hosts answer the parts from the run's bookkeeping and the base's helpers.
    friend class CareerSceneLink;
    friend class CareerTicketsScene;
    friend class CareerFinishScene;
};

} // namespace Vexa
