#pragma once
// The run frame of the side modes that play one level of their own. The caller has opened an economy session
// (level -1, no mission) and faded the transition screen in; Enter empties the career window, loads the mode's
// template, places it with its finish point 100 units above the world origin and, once the level has set itself
// up, puts the ball 2 ahead of its start spawn point with a push of 250. The run is the career run's without
// lives or skips: the economy's run starts at the first push, spawnpoints only move the respawn point, a fall
// respawns there (or, where a mode asks for it, restarts the whole run), and the mode's own finish gate or a
// roulette ends the run in the mode's finish flow. Every way out (the flow's continuation, the exit button, a
// deep link, a missing template) destroys the level, rebuilds the career window and returns to the menu.
// The challenge, super bonus and wheel-of-fortune level modes derive from it and fill in the hooks.

#include "core/OrientedPoint.h"
#include "core/VexaSphere.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "flow/StateGameBase.h"
#include "level/PointsPath.h"
#include "services/AdViewInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Collider;
class Collision;
class Rigidbody;
} // namespace engine

namespace Vexa {

class FinishGate;
class Level;
class Localization;
class MediatorGameFinish;
class RoulleteCollider;
class SoundEmitter;
class UIButton;
class VexaTarget;
class VisualSphereLifeController;
class VisualSphereSpawnpointController;
class VisualSphereView;

/// Base of the single-level side modes.
class StateGameSingleLevel : public StateGameBase {
public:
    /// Push given to the ball when the level has loaded (the career run uses 400).
    static constexpr float START_PUSH = 250.0f;
    /// Height of the mode level's finish point above the world origin, metres.
    static constexpr float LEVEL_HEIGHT = 100.0f;
    /// Distance of the ball's start ahead of the level's start spawn point, metres.
    static constexpr float START_AHEAD = 2.0f;

    explicit StateGameSingleLevel(StateMachine& stateMachine, SharedData& shared);
    /// Playable when the level the next entry would load has a template.
    bool IsPlayable() const override;

    engine::Ref<Level> currentLevel;
    int currentLevelID = -1;
    int restartSpawnpointNumber = -1;
    int currentSpawnpointNumber = -1;
    int currentSpawnpointDeaths = 0;
    /// Session play time at the last reset or respawn, seconds.
    float lastRespawnTime = 0.0f;
    int lastLoggedSpawnpoint = -1;
    int countRespawns = 0;
    int countRestarts = 0;
    int runCollectedCoins = 0;
    int runCollectedKeys = 0;
    VexaSphereData currentSphere;
    VexaTarget* currentVexaTarget = nullptr;
    /// Always empty: no side mode uses lives.
    std::vector<VisualSphereLifeController*> lives;
    std::map<int, VisualSphereSpawnpointController*> spawnpointSpheres;
    bool waitingForRefillBalls = false;
    bool waitingForLeapForward = false;
    int livesOnLevelFinish = 0;
    bool showingProgress = false;
    bool showingCoins = false;
    OrientedPoint startSpawnPoint;
    engine::Ref<FinishGate> currentFinishGate;
    engine::Ref<FinishGate> currentStartGate;
    bool userUsedUIRespawnButton = false;
    float collisionIntensityThreshold = 0.02f;
    float shkDurationMin = 0.0f, shkDurationMax = 0.1f;    ///< Camera shake duration range, seconds.
    float shkMagnitudeMin = 0.0f, shkMagnitudeMax = 0.05f; ///< Camera shake magnitude range, metres.
    float partScaleMin = 0.0f, partScaleMax = 0.75f;
    /// The economy's run start was asked for and has not reported yet.
    bool runStartPending = false;

    /// The player's current ball view (the shared context's).
    VisualSphereView* currentSphereView() const;
    /// The level's own-space pose composed with the level's pose.
    OrientedPoint ToWorld(const OrientedPoint& levelPoint) const;
    /// The live finish flow of this run, or null.
    MediatorGameFinish* FinishMediator() const { return finishMediator.get(); }

    void Enter() override;
    void Exit() override;
    void Update() override;
    void SetActiveListeners(bool active) override;
    void Quit() override;
    void PauseContinue(bool state) override;
    void SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus sessionStatus) override;
    void SessionManager_OnApplicationResumed(Dromel::GameSessionStatus sessionStatus) override;

    void CurrentLevel_OnLoaded();
    void Reset();
    void Start();
    void StartRun();
    void StartRunContinue();
    void RestartRun(bool restartSession);
    void ClearSpawnpointSpheres();
    void ResetSpawnpointSpheres();
    /// Hides the skip button and its help unless deaths at this spawnpoint ask for it; true when the help showed.
    bool RefreshSkipForwardButton(bool instant);
    static int GetUserSkipsCount();
    void OnQuitTransitionShown();
    void OnQuitLevelsLoaded();
    void OnFinishContinue();
    void OnRouletteEnter(RoulleteCollider* roulleteCollider);
    void FinishGate_OnGateEnter(FinishGate* gate);
    void FinishGate_OnGateExit(FinishGate* gate);
    void FinishGate_OnGateCross(FinishGate*) {}
    void Gameplay_OnSpawnpointReached(engine::Collider* collider);
    void Gameplay_OnKeyReached(engine::Collider* collider);
    void Gameplay_OnCollectableReached(engine::Collider* collider);
    void Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidBody);
    void Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius);
    void Gameplay_OnSphereStart();
    void Gameplay_OnSphereDeath();
    void Level_OnSoundEmitterCreated(SoundEmitter* emitter);
    void OnSkipForward() {}
    void GameUI_OnPause();
    void GameUI_OnRespawn();
    void GameUI_OnExit();
    void ScreenPause_OnResume();
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo);
    void NoNetManager_OnScreenLocked();
    void NoNetManager_OnScreenUnlocked() {}

protected:
    // --- What each mode decides ---
    /// The level id to load this entry (also kept as currentLevelID).
    virtual int ChooseLevelID() const = 0;
    /// Template prefix: empty for career templates.
    virtual std::string LevelPrefix() const { return ""; }
    /// Collectable set-up on the fresh level, before its Init (the frame's: group 0 as coins).
    virtual void PrepareCollectables(Level& level);
    /// The mode places its own start and finish gates and ends at its finish gate.
    virtual bool UsesGates() const { return true; }
    /// The coin counter instead of the progress bar and exit button.
    virtual bool ShowsCoins() const { return false; }
    /// A fall restarts the whole run instead of respawning at the last spawnpoint.
    virtual bool RestartsOnDeath() const { return false; }
    /// Every spawnpoint shows a ball of the player's model.
    virtual bool ShowsSpawnpointSpheres() const { return false; }
    /// The start label: its localised text, or the fallback.
    virtual std::string StartLabel() const;
    /// Rolling-sound pitch factor while the mode runs.
    virtual float RollingPitch() const { return 1.0f; }
    /// The mode's start event to analytics.
    virtual void LogStart() = 0;
    /// The mode's finish flow with the run's result.
    virtual std::shared_ptr<MediatorGameFinish> CreateFinishMediator() = 0;
    /// The class name for log lines.
    virtual const char* LogName() const = 0;

    /// The challenge start event ("CLStart"), which the wheel's level mode sends too.
    void LogChallengeStart();
    /// Text from the localisation table when it is loaded, else the English fallback.
    static std::string Localised(const std::string Localization::*field, const char* fallback);

private:
    void Notify(const std::string& text, engine::Color color);
    void PlaceGates(Level& level);
    void ReleaseGates();
    void HideRunHud(bool includeDisplays);
    void Finish();

    std::shared_ptr<MediatorGameFinish> finishMediator;
    /// World copies of the level's camera paths, handed to the camera while the level lives.
    std::vector<PointsPath> worldCameraPaths;
    engine::Tween timeScaleTween;
    engine::Tween coinsCountTween;
    bool quitting = false;
};

} // namespace Vexa
