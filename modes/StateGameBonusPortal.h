#pragma once
// The short detour a career run takes through its bonus portal. The career run has closed its economy session,
// stored where it stood (level, world, nearest spawnpoint, the coins and keys taken) in the shared context and
// faded to black; Enter raises the player's bonus-portal counter, empties the career window and builds a composite
// of two or three "newbonus" segments drawn by a generator seeded from the counter, dressed with the counter's
// theme, world and skins, between a closed start gate and an open finish gate. The economy's run starts as soon
// as the composite has loaded; a fall opens the revive screen (a ticket or a rewarded ad respawns at the last
// checkpoint); the finish gate or a declined revive ends the detour: its coins go to the shared context, the career
// window is rebuilt with the coins and keys taken before the portal collected again, the ball stands at the
// recorded spawnpoint and the career run is entered again. When no segment template can be loaded the detour is
// skipped and the same way back is taken at once, so the career run is never lost. Only a deep link leaves for the
// menu.

#include "core/OrientedPoint.h"
#include "core/VexaSphere.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "flow/StateGameBase.h"
#include "services/AdViewInfo.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Collider;
class Collision;
class Rigidbody;
} // namespace engine

namespace Vexa {

class CompositeLevel;
class FinishGate;
class Level;
class SoundEmitter;
class UIButton;
class VexaTarget;
class VisualSphereLifeController;
class VisualSphereSpawnpointController;
class VisualSphereView;

/// The bonus-portal detour out of a career run and back into it.
class StateGameBonusPortal : public StateGameBase {
public:
    /// Template prefix of the bonus segments.
    static constexpr const char* SEGMENT_PREFIX = "newbonus";
    /// Push given to the ball when the composite has loaded (the career run uses 400).
    static constexpr float START_PUSH = 250.0f;
    /// How far before the composite's finish point the ball is braked to, metres along its heading.
    static constexpr float FINISH_STOP_BACK = 3.0f;
    /// Below this last unlocked level the detour has two segments instead of three.
    static constexpr int THREE_SEGMENTS_FROM_LEVEL = 20;

    StateGameBonusPortal(StateMachine& stateMachine, SharedData& shared);

    engine::Ref<CompositeLevel> currentLevel;
    int restartSpawnpointNumber = -1;
    int currentSpawnpointNumber = -1;
    int currentSpawnpointDeaths = 0;
    /// Session play time at the last reset, seconds.
    float lastRespawnTime = 0.0f;
    int lastLoggedSpawnpoint = -1;
    int countRespawns = 0;
    int countRestarts = 0;
    /// Coins taken in the detour (one per coin; the counter shows ten times that).
    int runCollectedCoins = 0;
    /// Always 0: the segments keep no keys.
    int runCollectedKeys = 0;
    VexaSphereData currentSphere;
    VexaTarget* currentVexaTarget = nullptr;
    /// Always empty: the detour has no lives.
    std::vector<VisualSphereLifeController*> lives;
    /// Always empty: no ball stands at the detour's checkpoints.
    std::map<int, VisualSphereSpawnpointController*> spawnpointSpheres;
    bool waitingForRefillBalls = false;
    bool waitingForLeapForward = false;
    bool waitingForRevive = false;
    int livesOnLevelFinish = 0;
    /// The composite's start spawn point in world space, taken when it has loaded.
    OrientedPoint startSpawnPoint;
    engine::Ref<FinishGate> currentFinishGate;
    engine::Ref<FinishGate> currentStartGate;
    bool userUsedUIRespawnButton = false;
    float collisionIntensityThreshold = 0.02f;
    float shkDurationMin = 0.0f, shkDurationMax = 0.1f;    ///< Camera shake duration range, seconds.
    float shkMagnitudeMin = 0.0f, shkMagnitudeMax = 0.05f; ///< Camera shake magnitude range, metres.
    float partScaleMin = 0.0f, partScaleMax = 0.75f;
    /// The bonus-portal counter before this entry raised it: it picks the seed, theme, world and skins.
    int progress = 0;
    /// The "newbonus" numbers drawn for this entry, in course order (also those whose template was missing).
    std::vector<int> segmentNumbers;

    /// Draws the segment numbers for a counter value with the global generator seeded from it, calling onDrawn
    /// after each draw (before the next one, as loading a segment may draw too), and restores the generator.
    static std::vector<int> ChooseSegments(int progress, int lastUnlockedLevel,
                                           const std::function<void(int)>& onDrawn = nullptr);

    /// The player's current ball view.
    VisualSphereView* currentSphereView() const;

    void Enter() override;
    void Exit() override;
    void SetActiveListeners(bool active) override;
    void Quit() override;
    void PauseContinue(bool state) override;
    void SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus sessionStatus) override;
    void SessionManager_OnApplicationResumed(Dromel::GameSessionStatus sessionStatus) override;

    void CurrentLevel_OnLoaded();
    void Reset();
    void Start();
    void StartRunContinue();
    /// Hides the skip button and its help (the detour offers no skip).
    bool RefreshSkipForwardButton(bool instant);
    /// Ends the detour: hands the coins over and takes the way back into the career run.
    void FinishGame();
    /// Once the career window is loaded again: rebuilds the run as it stood and enters the career run.
    void OnFinishGameLevelsLoaded();

    void FinishGate_OnGateEnter(FinishGate* gate);
    void FinishGate_OnGateExit(FinishGate* gate);
    void FinishGate_OnGateCross(FinishGate*) {}
    void Gameplay_OnSpawnpointReached(engine::Collider* collider);
    void Gameplay_OnKeyReached(engine::Collider*) {}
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
    void ScreenRevive_OnRevive();
    void ScreenRevive_OnContinue();
    void OnRewardedSuccess_Revive();
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo);
    void NoNetManager_OnScreenLocked();
    void NoNetManager_OnScreenUnlocked() {}

private:
    void Notify(const std::string& text, engine::Color color);
    void PlaceGates();
    void ReleaseGates();
    void HideRunHud();
    void LogAction(int action);
    /// Shows the transition, destroys the detour's level and rebuilds the career window, then calls then.
    void LeaveDetour(std::function<void()> then);

    /// The economy's run start was asked for and has not reported yet.
    bool runStartPending = false;
    /// The detour's end or a quit has begun; a second way out is ignored.
    bool leaving = false;
};

} // namespace Vexa
