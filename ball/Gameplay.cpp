/*
 * Joins the parts of the gameplay rig, namely the physical ball, its target, the camera operator
 * and the visual ball's controller, behind one object that the rest of the game talks to.
 * FindRigParts collects the parts, Start connects them, and Init reports OnLoaded once that is
 * done. Activate subscribes the relay methods to the ball's events and Deactivate removes them, so
 * outside listeners attach to this object and not to the ball. The spawnPoint field is the shared
 * input of all the respawn variants.
 */
#include "ball/Gameplay.h"

#include "ball/BallLevelHooks.h"
#include "ball/CameraOperator.h"
#include "ball/GameInputProcessor.h"
#include "ball/PhysicalSphere.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "core/utils/TimeUtils.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"
#include "level/PushObjects.h"
#include "services/IdleLoggerManager.h"

namespace Vexa {

using engine::Vector3;

Gameplay* Gameplay::Instance() {
    return engine::Singleton<Gameplay>::Instance();
}

// Searches by the name that CreateFromTemplate gives its object, so a rig made earlier is found
// again. An object called "Game" without this component does not count, and a new rig is made.
Gameplay* Gameplay::FindOrCreate() {
    if (engine::GameObject* existing = engine::GameObject::Find("Game")) {
        if (auto* gameplay = existing->GetComponent<Gameplay>()) {
            return gameplay;
        }
    }
    return CreateFromTemplate();
}

Gameplay* Gameplay::CreateFromTemplate() {
    auto rig = engine::Resources::Load<engine::Template>(RIG_TEMPLATE);
    if (!rig) {
        engine::Log::Error("[Gameplay] The gameplay rig template is missing: ", RIG_TEMPLATE);
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(rig);
    if (!object) {
        return nullptr;
    }
    object->SetName("Game");
    Gameplay* gameplay = object->GetComponent<Gameplay>();
    // The hook runs after the renaming and before the caller receives the rig. The result is null
    // when the template lacks this component, and then the hook is skipped.
    if (gameplay && onRigCreated) {
        onRigCreated(gameplay);
    }
    return gameplay;
}

void Gameplay::Awake() {
    engine::Time::SetTargetFrameRate(60);
    FindRigParts();
}

// Fills only the references that are still empty, so it can run from both Awake and Start without
// replacing assigned parts or making the cameras twice. The sphere must be looked up before the
// target, which is sought on the sphere's own object.
void Gameplay::FindRigParts() {
    engine::GameObject* root = GetGameObject();
    if (!physicalSphere) {
        physicalSphere = root->GetComponentInChildren<PhysicalSphere>(true);
    }
    if (!cameraOperator) {
        cameraOperator = root->GetComponentInChildren<CameraOperator>(true);
    }
    if (!mainVexaTarget && physicalSphere) {
        mainVexaTarget = physicalSphere->GetComponent<VexaTarget>();
    }
    auto findCamera = [root](const char* name) -> engine::Camera* {
        engine::Transform* child = root->GetTransform()->Find(name);
        return child ? child->GetGameObject()->GetComponent<engine::Camera>() : nullptr;
    };
    if (!cameraVexasphereUITransition) {
        cameraVexasphereUITransition = findCamera("CameraVexasphereUITransition");
    }
    if (!cameraVexasphereUIFinal) {
        cameraVexasphereUIFinal = findCamera("CameraVexasphereUIFinal");
    }
    // The two UI cameras draw only their ball layers over the game, and only while a flight needs them.
    auto makeCamera = [root](const char* name, int layer, float depth) {
        engine::GameObject* object = engine::GameObject::Create(name, root->GetTransform());
        object->SetLayer(layer);
        engine::Camera* camera = object->AddComponent<engine::Camera>();
        // The mask has one bit per layer; layer 5, for example, gives 1 << 5 = 32, so the camera
        // draws that layer alone.
        camera->SetCullingMask(1u << static_cast<unsigned>(layer));
        // Clearing only depth keeps the picture already drawn by the game camera.
        camera->SetClearFlags(engine::CameraClearFlags::Depth);
        camera->SetDepth(depth);
        camera->SetEnabled(false);
        return camera;
    };
    if (!cameraVexasphereUITransition) {
        cameraVexasphereUITransition =
            makeCamera("CameraVexasphereUITransition", Layers::VexaSphereUITransition(), 10.0f);
    }
    // Its depth of 11 against 10 places the final layer above the transition layer.
    if (!cameraVexasphereUIFinal) {
        cameraVexasphereUIFinal = makeCamera("CameraVexasphereUIFinal", Layers::VexaSphereUIFinal(), 11.0f);
    }
}

void Gameplay::Start() {
    FindRigParts();
    if (CameraOperator* rig = cameraOperator.Get()) {
        // The target is assigned before Init so that the operator has it when it sets itself up.
        rig->vexaTarget = mainVexaTarget;
        rig->Init();
    }
    // In standalone mode the rig makes its own visual ball. This comes after the target lookup
    // because SetVisualSphereGameController hands the target to the controller.
    if (standAlone) {
        VisualSphereView* view = SphereManager::CreateVisualSphere(VexaSphereModels::none, false, "");
        SetVisualSphereGameController(SphereManager::PrepareForGame(view));
    }
    if (VexaTarget* target = mainVexaTarget.Get()) {
        target->physicalSphere = physicalSphere;
    }
    // The idle logger asks how fast the main ball rolls; a destroyed target counts as still.
    engine::Ref<VexaTarget> speedTarget = mainVexaTarget;
    // The callback captures its own reference and not this object, so it does not depend on the
    // rig's lifetime.
    IdleLoggerManager::SetBallSpeedSource([speedTarget]() {
        const VexaTarget* target = speedTarget.Get();
        return target ? target->velocityMagnitude : 0.0f;
    });
    // Set last, because WaitForStart and Init take it to mean that all the wiring above is
    // finished.
    started = true;
}

void Gameplay::OnDestroy() {
    // Removes the listeners whether or not the rig is active. The explosion event is static and
    // outlives this object, so a handler left there would point to a destroyed rig.
    AddOrRemoveListeners(false);
    // A rig destroyed before Start has not installed a speed source and must not clear one set by
    // another rig.
    if (started) {
        IdleLoggerManager::SetBallSpeedSource({});
    }
}

void Gameplay::Update() {
    if (GameConfig::developerMode) {
        CheckCameraModeChange();
    }
}

// Start reads the flag once, so setting it later switches the camera object but no longer creates
// a ball.
void Gameplay::SetStandaloneMode(bool value) {
    if (cameraOperator && cameraOperator->theCamera) {
        cameraOperator->theCamera->GetGameObject()->SetActive(value);
    }
    standAlone = value;
}

engine::Routine Gameplay::WaitForStart() {
    while (!started) {
        co_await engine::NextFrame();
    }
    OnLoaded.Invoke();
}

// Once the rig has started, OnLoaded fires inside this call; otherwise it fires from the routine
// in a later frame. Listeners therefore have to be attached before Init is called.
void Gameplay::Init() {
    Deactivate();
    if (started) {
        OnLoaded.Invoke();
        return;
    }
    StartRoutine(WaitForStart());
}

// Links controller and target in both directions and makes the ball visible. Null just forgets the
// current controller.
void Gameplay::SetVisualSphereGameController(VisualSphereGameController* gameController) {
    visualSphereGameController = gameController;
    if (!gameController) {
        return;
    }
    gameController->vexaTarget = mainVexaTarget;
    if (VexaTarget* target = mainVexaTarget.Get()) {
        target->visualSphereController = gameController;
    }
    gameController->SetVisible(true);
}

void Gameplay::RemoveGameController(VisualSphereView* sphereView) {
    if (!sphereView) {
        return;
    }
    if (auto* controller = sphereView->GetComponent<VisualSphereBaseController>()) {
        // Destroys the controller component and leaves the view and its object in place. The
        // lookup by base class also finds derived controllers.
        engine::Object::Destroy(controller);
    }
}

VisualSphereGameController* Gameplay::GetVisualSphereGameController() const {
    return visualSphereGameController.Get();
}

CameraOperator* Gameplay::GetCameraOperator() const {
    return cameraOperator.Get();
}

VexaTarget* Gameplay::GetVexaTarget() const {
    return mainVexaTarget.Get();
}

float Gameplay::GetSphereSpeed() const {
    return mainVexaTarget ? mainVexaTarget->velocityMagnitude : 0.0f;
}

// This setter and the two below write straight to the ball. Without a ball the value is dropped,
// not kept for later.
void Gameplay::SetMaxTopSpeed(float value) {
    if (physicalSphere) {
        physicalSphere->maxTopSpeed = value;
    }
}

void Gameplay::SetTopSpeed(float value) {
    if (physicalSphere) {
        physicalSphere->topSpeed = value;
    }
}

void Gameplay::SetHandling(float value) {
    if (physicalSphere) {
        physicalSphere->handling = value;
    }
}

void Gameplay::SetInputType(int type) {
    // Must be written before ResetInputs, which subscribes again according to this value.
    GameConfig::INPUT_TYPE = type;
    if (physicalSphere && physicalSphere->inputProcessor) {
        physicalSphere->inputProcessor->ResetInputs();
    }
}

// One list serves both adding and removing, so the two cannot drift apart. A new relay needs just
// one line here.
void Gameplay::AddOrRemoveListeners(bool add) {
    PhysicalSphere* body = physicalSphere.Get();
    auto bind = [add](auto& event, auto* self, auto method) {
        if (add) {
            event.Add(self, method);
        } else {
            event.Remove(self, method);
        }
    };
    if (body) {
        bind(body->OnSphereFirstTouch, this, &Gameplay::RelayFirstTouch);
        bind(body->OnStartTriggerEnter, this, &Gameplay::RelayStart);
        bind(body->OnFinishTriggerEnter, this, &Gameplay::RelayFinish);
        bind(body->OnCheckpointV2TriggerEnter, this, &Gameplay::RelayCheckpointV2);
        bind(body->OnCheckpointTriggerEnter, this, &Gameplay::RelayCheckpoint);
        bind(body->OnSpawnpointTriggerEnter, this, &Gameplay::RelaySpawnpoint);
        bind(body->OnKeyTriggerEnter, this, &Gameplay::RelayKey);
        bind(body->OnCollectableTriggerEnter, this, &Gameplay::RelayCollectable);
        bind(body->OnSphereCollision, this, &Gameplay::RelayCollision);
        bind(body->OnTutorialTriggerEnter, this, &Gameplay::RelayTutorial);
        bind(body->OnBonusLevelTriggerEnter, this, &Gameplay::RelayBonusLevel);
    }
    // Stands outside the check because it belongs to the PushObject class and not to the ball.
    bind(PushObject::OnExplosion, this, &Gameplay::RelayExplosion);
}

void Gameplay::Activate() {
    // A second call would subscribe every relay again and reset a ball that is already in play.
    if (isActivated) {
        return;
    }
    AddOrRemoveListeners(true);
    if (PhysicalSphere* body = physicalSphere.Get()) {
        body->Reset();
        body->SetActive(true);
    }
    // Brings time back to normal in case the game was paused earlier; Deactivate leaves the time
    // scale alone.
    DromelX::TimeUtils::SetTimeScale(1.0f);
    isActivated = true;
}

void Gameplay::Deactivate() {
    if (!isActivated) {
        return;
    }
    AddOrRemoveListeners(false);
    if (PhysicalSphere* body = physicalSphere.Get()) {
        body->SetActive(false);
    }
    isActivated = false;
}

void Gameplay::SetInteractable(bool state) {
    if (physicalSphere) {
        physicalSphere->SetInteractable(state);
    }
}

void Gameplay::Hide() {
    if (physicalSphere) {
        physicalSphere->Reset();
    }
    if (VisualSphereGameController* controller = visualSphereGameController.Get()) {
        controller->Hide();
    }
    // A null target makes EnableCamera fall back to the main ball's target.
    EnableCamera(false, nullptr);
}

// Moves the body first, then the camera, then the visual ball, whose Sync has to see the new
// place. OnSphereRespawned comes last, so listeners find everything in position.
void Gameplay::Respawn(float cameraStartDistanceOffset) {
    if (ArenaBall::Exists()) {
        const Vector3 toBall = ArenaBall::Position() - spawnPoint.position;
        // When the spawn point coincides with the arena ball there is no direction to look in, so
        // the stored rotation is kept. Otherwise the new rotation is written into spawnPoint and
        // stays there for later respawns.
        if (toBall.SqrMagnitude() > 0.0f) {
            spawnPoint.rotation = engine::Quaternion::LookRotation(toBall, Vector3::Up());
        }
    }
    if (PhysicalSphere* body = physicalSphere.Get()) {
        body->SetToPositionAndOrientation(spawnPoint);
        body->Reset();
    }
    if (CameraOperator* rig = cameraOperator.Get()) {
        rig->Reset(spawnPoint, cameraStartDistanceOffset);
    }
    if (VisualSphereGameController* controller = visualSphereGameController.Get()) {
        controller->Sync();
    }
    OnSphereRespawned.Invoke();
}

// Does the full respawn first, so OnSphereRespawned is raised before the arrival animation begins.
void Gameplay::Respawn(engine::Vector2 fromScreenPosition, float cameraStartDistanceOffset) {
    Respawn(cameraStartDistanceOffset);
    if (VisualSphereGameController* controller = visualSphereGameController.Get()) {
        controller->SetVisible(true);
        controller->StartArriveFromAnimation(cameraVexasphereUITransition.Get(), fromScreenPosition);
    }
}

// Places everything as Respawn does but leaves the visual ball hidden; a later SetVisible(true)
// has to show it.
void Gameplay::RespawnHalf(float cameraStartDistanceOffset) {
    Respawn(cameraStartDistanceOffset);
    if (VisualSphereGameController* controller = visualSphereGameController.Get()) {
        controller->SetVisible(false);
    }
}

void Gameplay::StopSphere(bool snap, const OrientedPoint& snapLocation) {
    if (physicalSphere) {
        physicalSphere->AutoBrake(snap, snapLocation);
    }
}

void Gameplay::PushSphereForward(float force) {
    if (physicalSphere && mainVexaTarget) {
        // Acceleration mode ignores mass, so the same value pushes a light and a heavy ball
        // equally.
        physicalSphere->AddForce(mainVexaTarget->heading * force, engine::ForceMode::Acceleration);
    }
}

void Gameplay::Pause(bool state) {
    // Resuming sets the scale to 1 and does not restore an earlier value.
    DromelX::TimeUtils::SetTimeScale(state ? 0.0f : 1.0f);
}

void Gameplay::SphereIsFallingForQuiteSomeTime() {
    OnSphereDeath.Invoke();
}

// Switches the camera's own object on or off, while ActivateCamera switches the operator. The
// target is updated in either case, even when the camera is being turned off.
void Gameplay::EnableCamera(bool active, VexaTarget* vexaTarget) {
    CameraOperator* rig = cameraOperator.Get();
    if (!rig) {
        return;
    }
    if (rig->theCamera) {
        rig->theCamera->GetGameObject()->SetActive(active);
    }
    rig->SetVexaTarget(vexaTarget ? vexaTarget : mainVexaTarget.Get());
}

void Gameplay::ActivateCamera(bool state) {
    if (cameraOperator) {
        cameraOperator->SetActive(state);
    }
}

void Gameplay::SetCameraMode(int mode) {
    if (cameraOperator) {
        // The number is cast without a check, so callers must pass a value of
        // CameraOperator::Mode.
        cameraOperator->ChangeMode(static_cast<CameraOperator::Mode>(mode));
    }
}

void Gameplay::CheckCameraModeChange() {
    // V counts only in the frame it goes down, so holding it changes the mode once; Shift only has
    // to be held.
    if (engine::Input::GetKeyDown(engine::KeyCode::V) && engine::Input::GetKey(engine::KeyCode::LeftShift)) {
        if (CameraOperator* rig = cameraOperator.Get()) {
            rig->ChangeMode();
            if (physicalSphere) {
                // Read after ChangeMode, so that player input follows the new mode and not the one
                // just left.
                physicalSphere->allowInput = !rig->RestrictPlayerControl();
            }
        }
    }
}

// The relays match the signatures of the ball's events. Those for start, finish and bonus level
// drop the collider, since their own events carry no argument.
void Gameplay::RelayFirstTouch() {
    OnSphereStart.Invoke();
}
void Gameplay::RelayStart(engine::Collider*) {
    OnStartReached.Invoke();
}
void Gameplay::RelayFinish(engine::Collider*) {
    OnFinishReached.Invoke();
}
void Gameplay::RelayCheckpointV2(engine::Collider* collider) {
    OnCheckpointV2Reached.Invoke(collider);
}
void Gameplay::RelayCheckpoint(engine::Collider* collider) {
    OnCheckpointReached.Invoke(collider);
}
void Gameplay::RelaySpawnpoint(engine::Collider* collider) {
    OnSpawnpointReached.Invoke(collider);
}
void Gameplay::RelayKey(engine::Collider* collider) {
    OnKeyReached.Invoke(collider);
}
void Gameplay::RelayCollectable(engine::Collider* collider) {
    OnCollectableReached.Invoke(collider);
}
void Gameplay::RelayCollision(const engine::Collision& collision, engine::Rigidbody* body) {
    OnSphereCollision.Invoke(collision, body);
}
void Gameplay::RelayTutorial(engine::Collider* collider) {
    OnTutorialReached.Invoke(collider);
}
void Gameplay::RelayBonusLevel(engine::Collider*) {
    OnBonusLevelReached.Invoke();
}
void Gameplay::RelayExplosion(Vector3 position, float radius) {
    OnPushObjectExplosion.Invoke(position, radius);
}

} // namespace Vexa
