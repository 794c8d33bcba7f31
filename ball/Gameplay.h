#pragma once
// The single entry point through which the game states drive the player's ball: it links the ball body, the
// ball's main VexaTarget, the camera rig and the ball's in-game view controller; activates, places, respawns,
// brakes, pushes and pauses the ball; switches the camera; and relays every fact the ball reports as its own
// On<Something>Reached events, so a state binds to one object only. A scene singleton on the rig's root object.

#include "core/OrientedPoint.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine {
class Camera;
class Collider;
class Collision;
class Rigidbody;
} // namespace engine

namespace Vexa {

class CameraOperator;
class PhysicalSphere;
class VexaTarget;
class VisualSphereGameController;
class VisualSphereView;

/// Delegate types of the Gameplay events.
struct GameplayDelegates {
    using CheckpointV2Reached = engine::Delegate<engine::Collider*>;
    using CheckpointReached = engine::Delegate<engine::Collider*>;
    using SpawnpointReached = engine::Delegate<engine::Collider*>;
    using KeyReached = engine::Delegate<engine::Collider*>;
    using CollectableReached = engine::Delegate<engine::Collider*>;
    using TutorialReached = engine::Delegate<engine::Collider*>;
    using SphereCollision = engine::Delegate<const engine::Collision&, engine::Rigidbody*>;
    using PushObjectExplosion = engine::Delegate<engine::Vector3, float>;
};

/// The player ball's facade.
class Gameplay : public engine::Behaviour {
public:
    /// Resource path of the gameplay rig's template.
    static constexpr const char* RIG_TEMPLATE = "Prefabs/Game";

    engine::Ref<PhysicalSphere> physicalSphere;
    engine::Ref<CameraOperator> cameraOperator;
    engine::Ref<VexaTarget> mainVexaTarget;
    engine::Ref<engine::Camera>
        cameraVexasphereUITransition;                    ///< Draws a ball flying between a life slot and the world.
    engine::Ref<engine::Camera> cameraVexasphereUIFinal; ///< Draws balls standing in UI slots.
    engine::Ref<VisualSphereGameController> visualSphereGameController;
    bool standAlone = true;   ///< Makes its own default ball view when it starts.
    OrientedPoint spawnPoint; ///< The pose the next respawn uses.
    bool started = false;

    engine::Event<> OnLoaded;
    engine::Event<> OnSphereStart;
    engine::Event<> OnSphereDeath;
    engine::Event<> OnSphereRespawned;
    engine::Event<engine::Collider*> OnCheckpointV2Reached;
    engine::Event<engine::Collider*> OnCheckpointReached;
    engine::Event<engine::Collider*> OnSpawnpointReached;
    engine::Event<> OnStartReached;
    engine::Event<> OnFinishReached;
    engine::Event<engine::Collider*> OnKeyReached;
    engine::Event<engine::Collider*> OnCollectableReached;
    engine::Event<engine::Collider*> OnTutorialReached;
    engine::Event<> OnBonusLevelReached;
    engine::Event<const engine::Collision&, engine::Rigidbody*> OnSphereCollision;
    engine::Event<engine::Vector3, float> OnPushObjectExplosion;
    engine::Event<> OnBowlingPinActivate;

    bool isActivated = false;

    /// The scene's Gameplay, or null.
    static Gameplay* Instance();
    /// Instantiates the rig template "Prefabs/Game" and returns its Gameplay (null with a log line on failure).
    /// Every rig made so is handed to onRigCreated first.
    static Gameplay* CreateFromTemplate();
    /// What links a new rig to the subsystems around it (the level runtime's respawn events), set by the start-up's
    /// wiring so that the game and the editor's play-test get the same links; empty links nothing.
    static inline std::function<void(Gameplay*)> onRigCreated;
    /// The scene's "Game" object's Gameplay, else a copy of the rig (CreateFromTemplate).
    static Gameplay* FindOrCreate();

    void SetStandaloneMode(bool value);
    /// Deactivates, then raises OnLoaded once the component has started (in a later frame if need be).
    void Init();
    void SetVisualSphereGameController(VisualSphereGameController* gameController);
    void RemoveGameController(VisualSphereView* sphereView);
    VisualSphereGameController* GetVisualSphereGameController() const;
    CameraOperator* GetCameraOperator() const;
    VexaTarget* GetVexaTarget() const;
    float GetSphereSpeed() const;

    void SetMaxTopSpeed(float value);
    void SetTopSpeed(float value);
    void SetHandling(float value);
    /// Sets GameConfig::INPUT_TYPE and resets the swipe processor's inputs.
    void SetInputType(int type);

    void Activate();
    void Deactivate();
    void SetInteractable(bool state);
    void Hide();

    void SetSpawnPoint(const OrientedPoint& pose) { spawnPoint = pose; }
    /// Places and resets the ball at spawnPoint, re-frames the camera and snaps the view.
    void Respawn(float cameraStartDistanceOffset);
    /// Respawn, then the view flies in from a screen point through the UI transition camera.
    void Respawn(engine::Vector2 fromScreenPosition, float cameraStartDistanceOffset);
    /// Respawn with the view hidden.
    void RespawnHalf(float cameraStartDistanceOffset);
    void Rewind() { Respawn(5.0f); }
    void StopSphere(bool snap, const OrientedPoint& snapLocation);
    /// Heading x force as an acceleration for one step.
    void PushSphereForward(float force);
    /// Time scale 0 (true) or 1.
    void Pause(bool state);
    /// The fall detector's report: raises OnSphereDeath.
    void SphereIsFallingForQuiteSomeTime();

    void EnableCamera(bool active, VexaTarget* vexaTarget);
    void ActivateCamera(bool state);
    void SetCameraMode(int mode);
    /// Left Shift + V cycles the developer cameras.
    void CheckCameraModeChange();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddOrRemoveListeners(bool add);
    void FindRigParts();
    engine::Routine WaitForStart();

    void RelayFirstTouch();
    void RelayStart(engine::Collider* collider);
    void RelayFinish(engine::Collider* collider);
    void RelayCheckpointV2(engine::Collider* collider);
    void RelayCheckpoint(engine::Collider* collider);
    void RelaySpawnpoint(engine::Collider* collider);
    void RelayKey(engine::Collider* collider);
    void RelayCollectable(engine::Collider* collider);
    void RelayCollision(const engine::Collision& collision, engine::Rigidbody* body);
    void RelayTutorial(engine::Collider* collider);
    void RelayBonusLevel(engine::Collider* collider);
    void RelayExplosion(engine::Vector3 position, float radius);
};

} // namespace Vexa
