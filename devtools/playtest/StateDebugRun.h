#pragma once
// The run of the developer states that play a level outside the career: the play-test (StateDebugGame) and the
// races composer's game state (StateDebugRacesGame). It holds the level played and waits for its load, answers
// the ball's start, falls and triggers the way the career run does (checkpoints, spawnpoints, keys,
// collectables, collisions, explosions, environment portals), puts the ball back on the start and keeps the
// rewind point. It keeps no economy: no lives, coins or keys are counted.
//
// It stands on the game's run parts: ListenerBinder holds the handlers, RunRespawns the spawnpoint reached and
// the falls of a run, CollisionFeel and RunEffects make the collisions and explosions. A state adds its panel,
// its recording and its opponents through the hooks below, and answers the finish itself.
//
// A state binds everything with SetActiveListeners(true) on entry (its own handlers in OnListeners) and takes
// it all off with SetActiveListeners(false) on exit and in its destructor.
//
//     void StateX::Enter() { EnterRun(); if (Level* level = DebugRun::FindSceneLevel()) LoadLevel(*level, at); }
//     void StateX::Level_OnLoaded() { BeginLevel(environment, model); ...; GameReset(); GameStart(); }

#include "core/BaseState.h"
#include "core/OrientedPoint.h"
#include "core/VexaSphere.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "flow/run/ListenerBinder.h"
#include "flow/run/RunEffects.h"
#include "flow/run/RunRespawns.h"
#include "level/PointsPath.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace DromelX {
class GameTimer;
}

namespace engine {
class Collider;
class Collision;
class Rigidbody;
} // namespace engine

namespace Vexa {

class EnvironmentPortal;
class GameRecord;
class Gameplay;
class Level;
class SoundController;
class VexaTarget;

/// Base of the developer states that play a level.
class StateDebugRun : public BaseState {
public:
    /// Name given to the replay of the run just recorded.
    static constexpr const char* REPLAY_NAME = "recorded gameplay";
    /// Metres the camera starts behind its usual distance when the ball is put back after a fall or a reset.
    static constexpr float RESPAWN_CAMERA_OFFSET = 5.0f;

    /// gameplayRig and sound are the controller's handles; the controller owns the state, so they outlive it.
    StateDebugRun(StateMachine& stateMachine, SharedData& shared, const engine::Ref<Gameplay>& gameplayRig,
                  const engine::Ref<SoundController>& sound);
    ~StateDebugRun() override;
    StateDebugRun(const StateDebugRun&) = delete;
    StateDebugRun& operator=(const StateDebugRun&) = delete;

    /// The ball has moved since it was last put down.
    bool sphereStarted = false;
    /// A run lasts from the ball's first push after a level load, a reset or a finish until the finish.
    bool runInProgress = false;
    /// The spawnpoint reached (0 on the start) and the falls of the run; a new run counts as a restart.
    RunRespawns respawns;
    /// Falls since the run began; read-only (respawns counts them).
    const int& runDeaths = respawns.countRespawns;
    /// The record of the last run, ready to replay or save; null until one is made.
    std::shared_ptr<GameRecord> runGameRecord;
    /// Where a rewind puts the ball: the last spawnpoint reached (world space), none since the last reset.
    OrientedPoint rewindSpawnPoint = OrientedPoint::none();
    int rewindTime = 0; ///< Milliseconds of run time when the rewind point was reached.
    /// The scene's environment portals, found again at every start.
    std::vector<engine::Ref<EnvironmentPortal>> environmentPortals;
    /// Collisions shake the camera harder than in the career run: up to 0.2 s and 0.15 m.
    CollisionFeel collisionFeel{0.02f, 0.0f, 0.2f, 0.0f, 0.15f, 0.0f, 0.75f};
    /// Levels loaded and started since the state was entered.
    int levelLoads = 0;

    /// The level being played, or null.
    Level* CurrentLevel() const { return currentLevel.Get(); }
    /// Takes level (or none) as the one played, without initialising it (a replay loads its own).
    void ReplaceLevel(Level* level);
    /// The gameplay rig and the sound controller the loading brought up, or null.
    Gameplay* gameplay() const { return gameplayRig.Get(); }
    SoundController* soundController() const { return sound.Get(); }

    /// No run in progress, no falls, no record: a level (re)loaded or replaced.
    void ClearRun();
    /// Puts the ball still on PlayerSpawnPose (the camera on it), the level, recorder and run timer back to their
    /// start, the rewind point forgotten; without a level the ball is put away.
    void GameReset();
    /// Hands the ball to the player on the level and switches the environment portals on for the start.
    void GameStart();
    /// Where a reset puts the ball, world space.
    virtual OrientedPoint PlayerSpawnPose() const = 0;
    /// The level handed to LoadLevel has loaded.
    virtual void Level_OnLoaded() = 0;

    // --- The ball's events ---
    /// The ball moved: the first push after a load, reset or finish begins a run.
    void Gameplay_OnSphereStart();
    /// A fall: the ball back on its spawn point and one more fall counted.
    void Gameplay_OnSphereDeath();
    /// The ball at the finish trigger (each state has its own rules and recording).
    virtual void Gameplay_OnFinishReached() = 0;
    void Gameplay_OnCheckpointReached(engine::Collider* collider);
    /// A spawning checkpoint's pose also becomes the ball's spawn point.
    void Gameplay_OnCheckpointV2Reached(engine::Collider* collider);
    /// A spawnpoint of the level: the ball's spawn point and the rewind point, its number reached.
    void Gameplay_OnSpawnpointReached(engine::Collider* collider);
    void Gameplay_OnKeyReached(engine::Collider* collider);
    /// A collectable taken by the ball (its pickup flies off towards the game camera).
    void Gameplay_OnCollectableReached(engine::Collider* collider);
    /// A collectable taken by a ghost.
    void Ghost_OnCollectableReached(VexaTarget* ghost, engine::Collider* collider);
    /// Sound, camera shake and particles with collisionFeel.
    void Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidBody);
    void Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius);
    /// The portal's sound; of two or more portals only the one after the passed one stays on.
    void EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* passed);

protected:
    // --- What a state adds ---
    /// The panel's run timer, or null.
    virtual DromelX::GameTimer* RunTimer() const = 0;
    /// The state's own handlers: bound after the run's, and called with false once the run's are off.
    virtual void OnListeners(bool) {}
    /// After a push was handled; newRun when it began a run.
    virtual void OnSphereStarted(bool) {}
    /// After a spawnpoint of the level was taken.
    virtual void OnSpawnpointTaken(engine::Collider*) {}
    /// At the end of a reset that put the ball on the level's start.
    virtual void OnBallOnStart() {}
    /// At the end of a start on a level.
    virtual void OnStarted() {}

    /// Binds (true) or takes off (false) every handler, once each way.
    void SetActiveListeners(bool active);
    /// Entry: the handlers bound and the camera on the player's ball.
    void EnterRun();
    /// Takes level as the one played and initialises it at pose; Level_OnLoaded follows once it has loaded,
    /// unless the state has gone or another level has been taken meanwhile.
    void LoadLevel(Level& level, const OrientedPoint& pose);
    /// then runs once level has loaded, if the state still exists.
    void WhenLoaded(Level& level, std::function<void()> then);
    /// The sound emitters level creates join the sound controller.
    void ForwardSoundEmitters(Level& level);
    /// A level has loaded: the sounds prepared for environment and model, and the run cleared.
    void BeginLevel(int environment, VexaSphereModels model);
    /// Copies level's camera paths into world space; CameraPaths is what the camera is handed.
    void TakeCameraPaths(Level& level);
    const std::vector<PointsPath>* CameraPaths() const { return &worldCameraPaths; }
    /// Puts the ball on pose (world space) and respawns it there.
    void PutBall(const OrientedPoint& pose, float cameraOffset);
    /// A run's end: the finish sound, the ball stopped and not steerable, the camera on the finish gate.
    void StopAtFinish();
    /// The game camera follows ghost (when there is one).
    void FollowGhost(VexaTarget* ghost);

    /// Binds action to an event of owner, taken off by SetActiveListeners(false).
    template <typename Owner, typename EventT, typename Action>
    void BindEvent(Owner* owner, EventT& event, Action action) {
        binder.BindEvent(owner, event, std::move(action));
    }
    /// Binds action to a static event, taken off by SetActiveListeners(false).
    template <typename EventT, typename Action> void BindStatic(EventT& event, Action action) {
        binder.BindStatic(event, std::move(action));
    }

private:
    const engine::Ref<Gameplay>& gameplayRig;
    const engine::Ref<SoundController>& sound;
    engine::Ref<Level> currentLevel;
    ListenerBinder binder;
    /// Expires with the state: what waits on a level's load checks it first.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    /// World copies of the level's camera paths.
    std::vector<PointsPath> worldCameraPaths;
};

} // namespace Vexa
