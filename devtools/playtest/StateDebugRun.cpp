/*
 * Plays a level with a steerable ball and turns the ball's events into changes to the level,
 * sounds, camera and fall count. Control starts in EnterRun, which binds the handlers. LoadLevel
 * then begins a load that ends in Level_OnLoaded, where a subclass calls BeginLevel, GameReset and
 * GameStart in that order. After that the bound handlers do the work, sharing currentLevel,
 * respawns, runInProgress and the gameplay rig's spawn point. Rig, sound and level are fetched
 * through handles that can be null, so their uses are guarded.
 */
#include "devtools/playtest/StateDebugRun.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalGhost.h"
#include "ball/SoundController.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "core/GameConfig.h"
#include "core/SharedData.h"
#include "core/utils/GameTimer.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/GameCommon.h"
#include "flow/run/RunBall.h"
#include "level/Level.h"
#include "level/Portals.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecorder.h"
#include "services/SessionManager.h"

namespace Vexa {

// The two handles are kept as references, not copies, so a rig or sound controller placed in the
// caller's handles after construction is seen by the next gameplay() or soundController() call. A
// temporary handle passed here would leave the members dangling.
StateDebugRun::StateDebugRun(StateMachine& stateMachine, SharedData& shared, const engine::Ref<Gameplay>& gameplayRig,
                             const engine::Ref<SoundController>& sound)
    : BaseState(stateMachine, shared), gameplayRig(gameplayRig), sound(sound) {}

// Goes straight to the binder instead of SetActiveListeners(false): the subclass part is already
// destroyed at this point, so OnListeners would reach only this class's empty version. A subclass
// with clean-up in OnListeners has to switch the listeners off in its own destructor.
StateDebugRun::~StateDebugRun() {
    // A handler left bound would call into a state that is gone.
    binder.UnbindAll();
}

// --- handlers ---

void StateDebugRun::SetActiveListeners(bool active) {
    // A false result ends the call before anything is bound, which keeps a repeated switch in the
    // same direction from doubling the handlers.
    if (!binder.Switch(active)) {
        return;
    }
    if (!active) {
        binder.UnbindAll();
        OnListeners(false);
        return;
    }
    using engine::Collider;
    // Without a rig only the static events further down are bound. A rig that turns up later gets
    // its handlers at the next switch off and on, not by itself.
    if (Gameplay* g = gameplay()) {
        BindEvent(g, g->OnSphereStart, [this] { Gameplay_OnSphereStart(); });
        BindEvent(g, g->OnSphereDeath, [this] { Gameplay_OnSphereDeath(); });
        BindEvent(g, g->OnCheckpointV2Reached, [this](Collider* c) { Gameplay_OnCheckpointV2Reached(c); });
        BindEvent(g, g->OnCheckpointReached, [this](Collider* c) { Gameplay_OnCheckpointReached(c); });
        BindEvent(g, g->OnSpawnpointReached, [this](Collider* c) { Gameplay_OnSpawnpointReached(c); });
        BindEvent(g, g->OnKeyReached, [this](Collider* c) { Gameplay_OnKeyReached(c); });
        BindEvent(g, g->OnCollectableReached, [this](Collider* c) { Gameplay_OnCollectableReached(c); });
        BindEvent(g, g->OnFinishReached, [this] { Gameplay_OnFinishReached(); });
        BindEvent(g, g->OnSphereCollision,
                  [this](const engine::Collision& c, engine::Rigidbody* r) { Gameplay_OnSphereCollision(c, r); });
        BindEvent(g, g->OnPushObjectExplosion,
                  [this](engine::Vector3 p, float r) { Gameplay_OnPushObjectExplosion(p, r); });
    }
    BindStatic(PhysicalGhost::OnCollectableTriggerEnter,
               [this](VexaTarget* t, Collider* c) { Ghost_OnCollectableReached(t, c); });
    BindStatic(EnvironmentPortal::OnEnvironmentChanged,
               [this](EnvironmentPortal* p) { EnvironmentPortal_OnEnvironmentChanged(p); });
    // Passing back through a portal is deliberately answered with nothing: no sound is played and
    // no portal is switched.
    BindStatic(EnvironmentPortal::OnEnvironmentChangedBack, [](EnvironmentPortal*) {});
    OnListeners(true);
}

void StateDebugRun::EnterRun() {
    SetActiveListeners(true);
    if (Gameplay* g = gameplay()) {
        g->EnableCamera(true, g->GetVexaTarget());
        g->ActivateCamera(true);
    }
}

// --- the level ---

void StateDebugRun::ReplaceLevel(Level* level) {
    currentLevel = level;
}

// The level is stored as current before the load begins, because the callback compares against it.
// If level A is still loading when ReplaceLevel takes B, A's callback finds B as current and
// Level_OnLoaded is not called for A.
void StateDebugRun::LoadLevel(Level& level, const OrientedPoint& pose) {
    currentLevel = &level;
    engine::Ref<Level> loading(&level);
    WhenLoaded(level, [this, loading] {
        if (loading && loading.Get() == currentLevel.Get()) {
            Level_OnLoaded();
        }
    });
    // Init comes after WhenLoaded so that a load finishing inside Init still finds its handler.
    level.Init(pose.position, pose.rotation, true);
}

// Waits for one load only: the handler removes itself from the event before calling then, so later
// loads of the same level do not run it again.
void StateDebugRun::WhenLoaded(Level& level, std::function<void()> then) {
    // Add returns the token only after the handler has been built, so the handler holds a shared
    // slot that is filled in afterwards.
    auto token = std::make_shared<engine::EventToken>();
    // Captured weakly on purpose. A shared copy inside the handler would keep the flag from
    // expiring, and then could run on a destroyed state.
    std::weak_ptr<bool> alive = this->alive;
    engine::Ref<Level> ref(&level);
    *token = level.OnLoaded.Add([ref, token, alive, then = std::move(then)] {
        if (ref) {
            ref->OnLoaded.Remove(*token);
        }
        // A level may finish loading after the state has gone (the scene torn down first).
        if (!alive.expired()) {
            then();
        }
    });
}

void StateDebugRun::ForwardSoundEmitters(Level& level) {
    level.OnSoundEmitterCreated.Add([this](SoundEmitter* emitter) {
        if (SoundController* s = soundController()) {
            s->OnSoundEmitterCreated(emitter);
        }
    });
}

// Environment and ball model are prepared before EnterLevel is called. Without a sound controller
// the run is still cleared.
void StateDebugRun::BeginLevel(int environment, VexaSphereModels model) {
    if (SoundController* s = soundController()) {
        s->PrepareForEnvironment(environment);
        s->PrepareForSphere(model);
        s->SetTopSpeed(GameConfig::TOPSPEED_MAX);
        s->EnterLevel();
    }
    ClearRun();
}

void StateDebugRun::TakeCameraPaths(Level& level) {
    // The paths are copied by value into the same vector, so the pointer from CameraPaths stays
    // valid over a level change, while pointers to single paths do not.
    worldCameraPaths.clear();
    for (const auto& path : level.GetCameraPaths(engine::Space::World)) {
        worldCameraPaths.push_back(*path);
    }
}

// Gameplay_OnSphereStart also calls this for a new run, so the falls and the record of the
// previous run stay readable after a finish until the next push or level load.
void StateDebugRun::ClearRun() {
    runInProgress = false;
    respawns.Restarted();
    runGameRecord = nullptr;
}

// --- reset, start, finish ---

void StateDebugRun::PutBall(const OrientedPoint& pose, float cameraOffset) {
    if (Gameplay* g = gameplay()) {
        // Respawn takes no pose, so the spawn point has to be set first. It also stays in force
        // for later falls until a checkpoint or spawnpoint replaces it.
        g->SetSpawnPoint(pose);
        g->Respawn(cameraOffset);
    }
}

// With a level but no rig, the level and the run state are left as they are, and only the recorder
// and the timer are reset.
void StateDebugRun::GameReset() {
    Gameplay* g = gameplay();
    Level* level = currentLevel.Get();
    if (level == nullptr) {
        if (g != nullptr) {
            g->Deactivate();
        }
    } else if (g != nullptr) {
        sphereStarted = false;
        rewindSpawnPoint = OrientedPoint::none();
        rewindTime = 0;
        respawns.Started();
        level->ResetLevel();
        g->Activate();
        if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
            view->StopAnimations();
        }
        PutBall(PlayerSpawnPose(), RESPAWN_CAMERA_OFFSET);
        g->EnableCamera(true, g->GetVexaTarget());
        g->SetInteractable(false);
        // This hook runs before the recorder and timer are reset below, so an override still sees
        // their old contents and should not start either of them.
        OnBallOnStart();
    }
    if (GameRecorder* recorder = shared.gameRecorder.Get()) {
        recorder->ResetRecording();
    }
    if (DromelX::GameTimer* timer = RunTimer()) {
        timer->ResetTimer();
    }
}

void StateDebugRun::GameStart() {
    Gameplay* g = gameplay();
    if (g == nullptr) {
        return;
    }
    // Called even when there is no level, with null. Portals and OnStarted are then skipped, so a
    // subclass cannot count on OnStarted after each GameStart.
    GameCommon::StartPlayOnLevel(*g, currentLevel.Get());
    if (!currentLevel) {
        return;
    }
    // Handles from the previous start are dropped first; otherwise the list would grow, and a lone
    // portal would no longer be recognised by the size of 1.
    environmentPortals.clear();
    if (engine::Scene* scene = engine::Scene::Current()) {
        for (EnvironmentPortal* portal : scene->FindObjectsOfType<EnvironmentPortal>()) {
            environmentPortals.emplace_back(portal);
        }
    }
    // A single portal, or those numbered 0, are on at the start.
    for (const auto& ref : environmentPortals) {
        if (EnvironmentPortal* portal = ref.Get()) {
            if (environmentPortals.size() == 1 || portal->debug_PortalNumber == 0) {
                portal->Activate(portal->environmentID0, portal->environmentID1);
            } else {
                portal->Deactivate();
            }
        }
    }
    OnStarted();
}

// Only runInProgress is cleared here. The fall count and the record survive, so a finish handler
// can still read them after this call.
void StateDebugRun::StopAtFinish() {
    if (SoundController* s = soundController()) {
        s->OnFinishReached();
    }
    if (Gameplay* g = gameplay()) {
        g->StopSphere(false, OrientedPoint::none());
        g->SetInteractable(false);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gate));
    }
    runInProgress = false;
}

void StateDebugRun::FollowGhost(VexaTarget* ghost) {
    // With no ghost the camera stays on its present target instead of being given null.
    if (Gameplay* g = gameplay(); g != nullptr && ghost != nullptr) {
        g->EnableCamera(true, ghost);
        RunBall::GameCamera(g);
    }
}

// --- the ball's events ---

void StateDebugRun::Gameplay_OnSphereStart() {
    if (SoundController* s = soundController()) {
        s->OnSphereStartMoving();
    }
    sphereStarted = true;
    // Taken before ClearRun and the assignment below change the flag. The first push gives newRun
    // true; a push after a fall in the same run finds runInProgress still true, gives false and
    // keeps the falls counted so far.
    const bool newRun = !runInProgress;
    if (newRun) {
        ClearRun();
        runInProgress = true;
    }
    OnSphereStarted(newRun);
}

void StateDebugRun::Gameplay_OnSphereDeath() {
    sphereStarted = false;
    if (SoundController* s = soundController()) {
        s->OnSphereDeath();
    }
    if (Gameplay* g = gameplay()) {
        // The ball returns to the spawn point last given to the rig, which may be the start, a
        // spawning checkpoint or a spawnpoint.
        g->Respawn(RESPAWN_CAMERA_OFFSET);
    }
    respawns.Fall(Dromel::SessionManager::TotalPlayTime());
}

// Marks the checkpoint only; the spawn point and the rewind point stay where they were.
void StateDebugRun::Gameplay_OnCheckpointReached(engine::Collider* collider) {
    if (Level* level = currentLevel.Get()) {
        level->SetCheckpointActivated(collider, true);
    }
    if (SoundController* s = soundController()) {
        s->OnCheckpoint();
    }
}

void StateDebugRun::Gameplay_OnCheckpointV2Reached(engine::Collider* collider) {
    Level* level = currentLevel.Get();
    if (level == nullptr) {
        return;
    }
    level->SetCheckpointV2Activated(collider, true);
    if (SoundController* s = soundController()) {
        s->OnCheckpoint();
    }
    // Only the rig's spawn point moves. The rewind point and the number in respawns follow
    // spawnpoints alone, so after such a checkpoint a fall and a rewind can lead to different
    // places.
    if (Gameplay* g = gameplay(); g != nullptr && level->IsCheckpointV2Spawnpoint(collider)) {
        g->SetSpawnPoint(level->GetCheckpointV2Spawnpoint(collider));
    }
}

void StateDebugRun::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
    Level* level = currentLevel.Get();
    if (level == nullptr || !level->HaveSpawnpoint(collider)) {
        return;
    }
    const OrientedPoint pose = level->GetSpawnpoint(collider);
    // Leaving here, before anything is changed, keeps a spawnpoint without a pose from replacing
    // the last good rewind point.
    if (pose.isNone()) {
        return;
    }
    rewindSpawnPoint = pose;
    if (Gameplay* g = gameplay()) {
        g->SetSpawnPoint(pose);
    }
    level->SetSpawnpointActivated(collider, true);
    if (SoundController* s = soundController()) {
        s->OnSpawnPoint();
    }
    respawns.Reached(level->GetSpawnpointNumber(collider));
    // Called last, so an override already sees the new rewind point and the number reached.
    OnSpawnpointTaken(collider);
}

void StateDebugRun::Gameplay_OnKeyReached(engine::Collider* collider) {
    if (Level* level = currentLevel.Get()) {
        level->CollectKey(collider);
    }
    if (SoundController* s = soundController()) {
        s->OnKey();
    }
}

void StateDebugRun::Gameplay_OnCollectableReached(engine::Collider* collider) {
    Level* level = currentLevel.Get();
    Gameplay* g = gameplay();
    if (level == nullptr || g == nullptr || collider == nullptr) {
        return;
    }
    engine::Log::Info("COLLECTED COLLECTABLE :) ", collider->GetGameObject()->GetName());
    CameraOperator* rig = g->GetCameraOperator();
    // The camera and the target are optional; either may go to the level as null, and the
    // collectable is still collected.
    engine::Camera* camera = rig != nullptr ? rig->theCamera.Get() : nullptr;
    VexaTarget* target = g->GetVexaTarget();
    const CollectableTypes type =
        level->CollectCollectable(collider, camera, target != nullptr ? target->GetTransform() : nullptr);
    if (SoundController* s = soundController()) {
        s->OnCollectable(type);
    }
}

void StateDebugRun::Ghost_OnCollectableReached(VexaTarget* ghost, engine::Collider* collider) {
    Level* level = currentLevel.Get();
    if (level == nullptr || ghost == nullptr || collider == nullptr) {
        return;
    }
    engine::Log::Info("GHOST COLLECTED COLLECTABLE :) ", collider->GetGameObject()->GetName());
    // A ghost's pickup is collected with no camera and plays no sound here, unlike one taken by
    // the ball.
    level->CollectCollectable(collider, nullptr, ghost->GetTransform());
}

void StateDebugRun::Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidBody) {
    Gameplay* g = gameplay();
    RunEffects::PlayCollision(collision, rigidBody, collisionFeel, soundController(),
                              g != nullptr ? g->GetCameraOperator() : nullptr,
                              g != nullptr ? g->GetVexaTarget() : nullptr);
}

void StateDebugRun::Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius) {
    RunEffects::PlayExplosion(position, radius);
}

void StateDebugRun::EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* passed) {
    if (SoundController* s = soundController()) {
        s->OnEnvironmentPortal();
    }
    // A lone portal gets the sound only. It has no successor, so going on would switch it off for
    // good.
    if (passed == nullptr || environmentPortals.size() < 2) {
        return;
    }
    // With portals 0, 1 and 2, passing 0 leaves only 1 on, and passing 1 leaves only 2 on. Passing
    // 2 looks for 3, finds none and switches all three off until the next GameStart.
    const int next = passed->debug_PortalNumber + 1;
    for (const auto& ref : environmentPortals) {
        if (EnvironmentPortal* portal = ref.Get()) {
            if (portal->debug_PortalNumber == next) {
                portal->Activate(portal->environmentID0, portal->environmentID1);
            } else {
                portal->Deactivate();
            }
        }
    }
}

} // namespace Vexa
