#pragma once
// The career run: the player rolls the current career level. The menu has opened an economy session for it and
// placed the ball on the level's start; the state shows the run's HUD, hands over the ball, starts the economy's
// run at the ball's first start and turns the level's events into lives, race tickets, coins, keys and effects.
// A fall costs a life and respawns at the last spawnpoint; with none left the run is suspended behind the
// no-balls window (refill or restart). After falls a skip button carries the ball past the spot (the first skip
// ever is free, counted in "SkipsCount"). The finish gate or a roulette ends the run in MediatorGameFinish; its
// continuation offers pick-a-game after every fifth level or reloads the career levels and returns to the menu.

#include "core/OrientedPoint.h"
#include "core/VexaSphere.h"
#include "engine/tween/Tween.h"
#include "flow/StateGameBase.h"
#include "services/AdViewInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class Collision;
class Rigidbody;
} // namespace engine

namespace Vexa {

class FinishGate;
class Level;
class MediatorGameFinish;
class RoulleteCollider;
class TicketSpawnpointController;
class EnvironmentPortal;
class VisualSphereLifeController;
class VisualSphereSpawnpointController;
class VexaTarget;
enum class GameMode : int;

/// The career run state.
class StateGame : public StateGameBase {
public:
    /// Stored preference: skips the player has ever used (shared by every mode).
    static constexpr const char* SKIPS_COUNT_KEY = "SkipsCount";
    /// Most lives a player holds.
    static constexpr int MAX_LIVES = 5;
    /// Push given to the ball when the run is handed over.
    static constexpr float START_PUSH = 400.0f;

    StateGame(StateMachine& stateMachine, SharedData& shared) : StateGameBase(stateMachine, shared) {}

    int currentSpawnpointNumber = -1;
    int currentSpawnpointDeaths = 0;
    float lastRespawnTime = 0.0f;
    int lastLoggedSpawnpoint = -1;
    int runCollectedCoins = 0;
    int runCollectedKeys = 0;
    VexaSphereData currentSphere;
    VexaTarget* currentVexaTarget = nullptr;
    std::vector<VisualSphereLifeController*> lives;
    std::map<int, VisualSphereSpawnpointController*> spawnpointSpheres;
    /// Race tickets waiting on spawnpoints: the pooled ticket view parked on each, shown while every life slot is full.
    std::map<int, TicketSpawnpointController*> spawnpointTickets;
    bool spawnpointTicketsEnabled = false;
    bool waitingForBonusPortalLevel = false;
    bool waitingForRefillBalls = false;
    bool waitingForLeapForward = false;
    bool waitingForRL = false;
    bool waitingForSBL = false;
    int livesOnLevelFinish = 0;
    /// The economy's run start was asked for and has not reported yet.
    bool runStartPending = false;
    bool showingProgress = false;
    bool showingCoins = false;
    OrientedPoint startSpawnPoint;
    float collisionIntensityThreshold = 0.02f;
    float shkDurationMin = 0.0f, shkDurationMax = 0.1f;    ///< Camera shake duration range, seconds.
    float shkMagnitudeMin = 0.0f, shkMagnitudeMax = 0.05f; ///< Camera shake magnitude range, metres.
    float partScaleMin = 0.0f, partScaleMax = 0.75f;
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
    /// The level's own-space pose composed with the level's pose.
    OrientedPoint ToWorld(const OrientedPoint& levelPoint) const;

    void Enter() override;
    void Exit() override;
    void Update() override;
    void SetActiveListeners(bool active) override;
    void Quit() override;
    void PauseContinue(bool state) override;
    void SessionManager_OnApplicationResumed(Dromel::GameSessionStatus sessionStatus) override;

    void Start();
    void Reset();
    void StartRun();
    void StartRunContinue();
    void RestartRun(bool restartSession);
    void ResetSpawnpointSpheres();
    void ClearSpawnpointSpheres();
    void UpdateSpawnpointSpheresStates(bool updateTicketsValue);

    void Gameplay_OnSphereStart();
    void Gameplay_OnSpawnpointReached(engine::Collider* collider);
    void Gameplay_OnKeyReached(engine::Collider* collider);
    void Gameplay_OnCollectableReached(engine::Collider* collider);
    void Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidBody);
    void Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius);
    void EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* portal);
    void EnvironmentPortal_OnEnvironmentChangedBack(EnvironmentPortal* portal);
    void NoNetManager_OnScreenLocked();

    void CheckLives();
    void ClearLives();
    void SetVisibleLives(bool state);
    void Gameplay_OnSphereDeath();
    void GameUI_OnRespawn();
    void NoSpheres_OnRefill();
    void NoSpheres_OnRestart();
    void OnRewardedSuccess_RefillBalls();
    void NoSpheres_BeforeLivesAdded();
    void NoSpheres_AddLife();
    void NoSpheres_AfterLivesAdded();
    static int GetUserSkipsCount();
    static void IncreaseUserSkipsCount();
    bool RefreshSkipForwardButton(bool instant);
    void OnSkipForward();
    void OnRewardedSuccess_SkipForward();
    void GameUI_OnPause();
    void ScreenPause_OnResume();
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo);

    void FinishGate_OnGateEnter(FinishGate* gate);
    void FinishGate_OnGateExit(FinishGate* gate);
    void FinishGate_OnGateCross(FinishGate*) {}
    void OnRouletteEnter(RoulleteCollider* roulleteCollider);
    void OnFinishContinue();
    bool TryShowPickGame();
    void PickGame_OnPlay(GameMode gameMode);
    void PickGame_OnContinue();
    void FinishContinueLevelsLoaded();
    void Gameplay_OnBonusLevelReached();
    void OnRewardedSuccess_BonusPortalLevel();

    /// The live finish flow of this run, or null.
    MediatorGameFinish* FinishMediator() const { return finishMediator.get(); }

private:
    void Notify(const std::string& text, engine::Color color);
    void RequestRewarded(Dromel::AdPlacement placement, bool* waitingFlag);
    void HideRunHud(bool includeProgressAndCoins);
    VisualSphereLifeController* MakeLife(int slot, bool activateAfter);
    std::shared_ptr<MediatorGameFinish> finishMediator;
    engine::Tween refillSequence;
    engine::Tween timeScaleTween;
};

} // namespace Vexa
