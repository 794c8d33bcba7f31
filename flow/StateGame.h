#pragma once
// The career run: the player rolls the current career level. The menu has opened an economy session for it and
// placed the ball on the level's start; the state shows the run's HUD, hands over the ball, starts the economy's
// run at the ball's first start and turns the level's events into lives, race tickets, coins, keys and effects.
// A fall costs a life and respawns at the last spawnpoint; with none left the run is suspended behind the
// no-balls window (refill or restart). After falls a skip button carries the ball past the spot (the first skip
// ever is free, counted in "SkipsCount"). The finish gate or a roulette ends the run in MediatorGameFinish; its
// continuation offers pick-a-game after every fifth level or reloads the career levels and returns to the menu.

#include "core/OrientedPoint.h"
#include "engine/tween/Tween.h"
#include "flow/StateGameBase.h"

#include <functional>
#include <map>
#include <memory>

namespace engine {
class Collider;
} // namespace engine

namespace Vexa {

class EnvironmentPortal;
class TicketSpawnpointController;
enum class GameMode : int;

/// The career run state.
class StateGame : public StateGameBase {
public:
    /// Most lives a player holds.
    static constexpr int MAX_LIVES = 5;
    /// Push given to the ball when the run is handed over.
    static constexpr float START_PUSH = 400.0f;

    StateGame(StateMachine& stateMachine, SharedData& shared) : StateGameBase(stateMachine, shared) {}

    /// Race tickets waiting on spawnpoints: the pooled ticket view parked on each, shown while every life slot is full.
    std::map<int, TicketSpawnpointController*> spawnpointTickets;
    bool spawnpointTicketsEnabled = false;
    bool waitingForBonusPortalLevel = false;
    bool waitingForRL = false;
    bool waitingForSBL = false;
    /// Changes to a side mode chosen in pick-a-game (the menu and side-mode states are registered by their owners).
    std::function<void(GameMode)> enterSideMode;
    /// Opens pick-a-game with its two continuations; false when that flow is not available in this build.
    std::function<bool(std::function<void(GameMode)>, std::function<void()>)> showPickGame;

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
    void UpdateSpawnpointSpheresStates(bool updateTicketsValue);

    /// Logs the continuous play since the last respawn, then takes the checkpoint.
    void Gameplay_OnSpawnpointReached(engine::Collider* collider) override;
    void EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* portal);
    void EnvironmentPortal_OnEnvironmentChangedBack(EnvironmentPortal* portal);

    void CheckLives();
    void ClearLives();
    void NoSpheres_OnRefill();
    void NoSpheres_OnRestart();
    void OnRewardedSuccess_RefillBalls();
    void NoSpheres_BeforeLivesAdded();
    void NoSpheres_AddLife();
    void NoSpheres_AfterLivesAdded();
    bool RefreshSkipForwardButton(bool instant) override;
    void OnSkipForward() override;
    void OnRewardedSuccess_SkipForward();

    void OnFinishContinue();
    bool TryShowPickGame();
    void PickGame_OnPlay(GameMode gameMode);
    void PickGame_OnContinue();
    void FinishContinueLevelsLoaded();
    void Gameplay_OnBonusLevelReached();
    void OnRewardedSuccess_BonusPortalLevel();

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
    void RequestRewarded(Dromel::AdPlacement placement, bool* waitingFlag);
    VisualSphereLifeController* MakeLife(int slot, bool activateAfter);
    /// Takes the last life slot's view away after a life was spent on a respawn.
    void ReleaseLastLife();
    engine::Tween refillSequence;
    /// Where the run stood when its last ball was lost (not started, or in progress); the refill goes back there.
    GameState suspendedFrom = GameState::runInProgress;
};

} // namespace Vexa
