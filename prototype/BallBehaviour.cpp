/*
 * Runs the ball's physical life: spawning and release, ground and air state, braking, falling out
 * of the level and reactions to collisions. The body is kinematic while held; Reset places it and
 * ResumeMovement hands it to the physics. FixedUpdate refreshes the stored velocities and the
 * airborne flag, which Update then reads for the fall check, while collision callbacks maintain
 * the contact lists used by the slippery test and the camera lock. Steps that read or change the
 * rigidbody tolerate its absence.
 */
#include "prototype/BallBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "prototype/BallConfigParams.h"
#include "prototype/BallKavro.h"
#include "prototype/BallTouchHandler.h"
#include "prototype/Game.h"
#include "prototype/OrbitCamera.h"
#include "prototype/SpawnPointOld.h"

#include <algorithm>

namespace Vexa::Prototype {

using engine::GameObject;
using engine::Vector3;

namespace {
/// Largest spin of the ball, rad/s.
constexpr float MAX_ANGULAR_VELOCITY = 53.0f;
} // namespace

// Looks the ball up by object name while no instance is held, so a call made before the object
// exists returns null and a later one tries again.
BallBehaviour* BallBehaviour::GetInstance() {
    if (!instance) {
        GameObject* object = GameObject::Find(OBJECT_NAME);
        parentObject = object;
        instance = object ? object->GetComponent<BallBehaviour>() : nullptr;
    }
    return instance.Get();
}

void BallBehaviour::Awake() {
    rigidbody = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = rigidbody.Get()) {
        // Held still until ResumeMovement, so the ball does not drop while the level is being set
        // up.
        body->SetKinematic(true);
    }
    processTouch = false;
}

void BallBehaviour::Start() {
    if (!auxGO) {
        auxGO = GameObject::Create("BallAux");
    }
    currentContacts.clear();
    noVerticalContacts.clear();
    initState = true;
    theCollider = GetComponent<engine::SphereCollider>();
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
    }
    screenTouchMultiplier = UtilsOld::GetScreenTouchMultiplier();
}

// Must mirror OnDisable exactly, so a disabled ball gets no touches and enabling it again does not
// subscribe twice.
void BallBehaviour::OnEnable() {
    BallTouchHandler::OneTouchBeginEvent.Add(this, &BallBehaviour::OneTouchBegin);
    BallTouchHandler::OneTouchMoveEvent.Add(this, &BallBehaviour::OneTouchMove);
    BallTouchHandler::OneTouchEndEvent.Add(this, &BallBehaviour::OneTouchEnd);
}

void BallBehaviour::OnDisable() {
    BallTouchHandler::OneTouchBeginEvent.Remove(this, &BallBehaviour::OneTouchBegin);
    BallTouchHandler::OneTouchMoveEvent.Remove(this, &BallBehaviour::OneTouchMove);
    BallTouchHandler::OneTouchEndEvent.Remove(this, &BallBehaviour::OneTouchEnd);
}

void BallBehaviour::OnDestroy() {
    // The helper object is created in Start apart from the ball's own object, so it has to be
    // destroyed explicitly.
    Object::Destroy(auxGO.Get());
}

// Stops stepping through isActive and clears the stored velocities too, since the fall check, the
// heading and GetRecordData read those fields rather than the body.
void BallBehaviour::StopMovement() {
    isActive = false;
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetKinematic(true);
    }
    processTouch = false;
    velocity = Vector3::Zero();
    angularVelocity = Vector3::Zero();
    velocityMagnitude = 0.0f;
    angularVelocityMagnitude = 0.0f;
}

void BallBehaviour::ResumeMovement() {
    isActive = true;
    processTouch = true;
    // Touch samples from before the pause are dropped, so an old finger position cannot produce a
    // jump in the first step.
    touchBegan = false;
    havePrevValues = false;
    haveCurrentValues = false;
    if (engine::Rigidbody* body = rigidbody.Get()) {
        // The body is made dynamic first, because a kinematic one does not take velocities. They
        // are then zeroed so the ball starts from rest.
        body->SetKinematic(false);
        body->SetVelocity(Vector3::Zero());
        body->SetAngularVelocity(Vector3::Zero());
        body->WakeUp();
    }
    FireBallResumedEvent();
}

engine::Routine BallBehaviour::ResumeAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // Cleared before resuming: a listener of the resumed event may call Reset, which would
    // otherwise try to stop the routine that is still running.
    resumeRoutine = {};
    ResumeMovement();
}

// Puts the ball back on its spawn point and releases it after resumeDelay seconds, or at once for
// 0 or less. The reset event fires first, so its listeners still see the old position and
// velocity.
void BallBehaviour::Reset(float resumeDelay) {
    FireBallResetEvent();
    StopMovement();
    freeFallStarted = false;
    dying = false;
    initState = true;
    velocity = Vector3::Zero();
    angularVelocity = Vector3::Zero();
    currentContacts.clear();
    noVerticalContacts.clear();
    SetToSpawnPoint();
    // A reset replaces any release still pending from an earlier one.
    if (resumeRoutine) {
        StopRoutine(resumeRoutine);
        resumeRoutine = {};
    }
    if (resumeDelay > 0.0f) {
        resumeRoutine = StartRoutine(ResumeAfter(resumeDelay));
    } else {
        ResumeMovement();
    }
}

void BallBehaviour::SetToSpawnPoint() {
    GameObject* spawn = SpawnPointOld::GetGameObject();
    Vector3 position(0.0f, 1.0f, 0.0f);
    heading = Vector3::Forward();
    if (spawn) {
        position = spawn->GetTransform()->GetPosition();
        heading = spawn->GetTransform()->Forward();
    } else {
        engine::Log::Warning("[BallBehaviour] No spawn point: the ball goes to (0, 1, 0)");
    }
    GetTransform()->SetPosition(position);
    if (engine::Rigidbody* body = rigidbody.Get()) {
        // Transform and body are both set, so code reading either one sees the new place at once.
        body->SetPosition(position);
    }
    // Without this the next step would compare heights across the teleport and could report a
    // false peak.
    previousPosition = position;
}

void BallBehaviour::SetToNeutralPosition() {
    GetTransform()->SetPosition(NEUTRAL_POSITION);
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetPosition(NEUTRAL_POSITION);
    }
    heading = Vector3::Forward();
}

// Ends with a non-kinematic body, whatever it was before, so calling it on a held ball releases it
// to the physics. The stored velocity fields are refreshed in the next FixedUpdate.
void BallBehaviour::Freeze() {
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetVelocity(Vector3::Zero());
        body->SetAngularVelocity(Vector3::Zero());
        body->SetKinematic(true);
        body->SetKinematic(false);
    }
}

void BallBehaviour::AutoBrake() {
    autoBraking = true;
    autoBrakeLerp = 0.5f;
    autoBrakeSpeedTarget = 0.1f;
    fingerOnScreen = false;
    haveCurrentValues = false;
    touchBegan = false;
}

void BallBehaviour::GetRecordData(Vector3& recPosition, engine::Quaternion& recRotation, Vector3& recVelocity,
                                  Vector3& recAngularVelocity, bool& recTouch, Vector3& recTouchPosition,
                                  UtilsOld::TouchState& recTouchState) {
    const engine::Rigidbody* body = rigidbody.Get();
    recPosition = body ? body->GetPosition() : GetTransform()->GetPosition();
    recRotation = body ? body->GetRotation() : GetTransform()->GetRotation();
    recVelocity = velocity;
    recAngularVelocity = angularVelocity;
    recTouch = recordTouch;
    recTouchPosition = recordTouchPosition;
    recTouchState = recordTouchState;
    // Reading consumes the touch flag, so a recorded touch is reported to a single caller.
    recordTouch = false;
}

// Drives the ball from given data instead of physics. With isActive set and the body kinematic,
// FixedUpdate still updates ground state, air events and heading, but returns before it would
// overwrite these velocities.
void BallBehaviour::SetManualData(Vector3 position_, engine::Quaternion rotation_, Vector3 velocity_,
                                  Vector3 angularVelocity_) {
    isActive = true;
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetKinematic(true);
        body->MovePosition(position_);
        body->MoveRotation(rotation_);
    }
    velocity = velocity_;
    angularVelocity = angularVelocity_;
    velocityMagnitude = velocity.Magnitude();
    angularVelocityMagnitude = angularVelocity.Magnitude();
}

void BallBehaviour::LevelEndAnimationFinished() {
    Game::FireGameFinishEvent();
}

bool BallBehaviour::GroundTest() const {
    const engine::SphereCollider* sphere = theCollider.Get();
    if (!sphere) {
        return false;
    }
    // The test sphere is 5% larger than the ball: a world radius of 0.5 becomes 0.525, so ground
    // up to 0.025 away counts. Scale is taken from x, which assumes a uniformly scaled ball. Walls
    // on these layers count as well.
    const float radius = 1.05f * sphere->GetRadius() * GetTransform()->GetLossyScale().x;
    const auto mask = static_cast<uint32_t>(obstaclesLayers | terrainLayers);
    return engine::Physics::CheckSphere(GetTransform()->GetPosition(), radius, mask);
}

bool BallBehaviour::SlipperyTest() const {
    for (const engine::Ref<engine::Collider>& contact : currentContacts) {
        const engine::Collider* collider = contact.Get();
        // References whose collider is gone are skipped; they leave the list at the next collision
        // exit.
        if (collider && collider->GetGameObject() && collider->CompareTag("slippery")) {
            return true;
        }
    }
    return false;
}

void BallBehaviour::FixedUpdate() {
    if (!isActive) {
        return;
    }
    isGrounded = GroundTest();
    isOnSlippery = SlipperyTest();
    if (isGrounded) {
        if (isAirborne) {
            FireBallLandedEvent();
        }
        inAir = 0;
        isAirborne = false;
    } else {
        ++inAir;
    }
    // Short gaps are ignored: the ball counts as airborne after more than airborneFrameLimit steps
    // in a row without ground, which keeps small bumps from firing lift-off and landing events.
    if (inAir > airborneFrameLimit) {
        if (!isAirborne) {
            FireBallLiftOffEvent();
            // Assumes a rise at lift-off, so a ball that rolls off an edge and is already falling
            // reports its peak in this same step.
            airborneDirection = 1;
        }
        isAirborne = true;
    }
    const Vector3 position = GetTransform()->GetPosition();
    if (isAirborne) {
        // Equal heights count as rising. The peak event fires on the change from rising to
        // falling, once per descent.
        const int d = position.y >= previousPosition.y ? 1 : -1;
        if (airborneDirection >= 0 && d == -1) {
            FireBallInAirPeakedEvent();
        }
        airborneDirection = d;
    }
    previousPosition = position;
    // The heading follows the velocity stored in the previous step.
    if (initState) {
        // In the initial state just horizontal motion counts, so dropping onto the spawn point
        // does not turn the heading away from the spawn's direction.
        if (Vector3(velocity.x, 0.0f, velocity.z).Magnitude() > 0.01f) {
            heading = velocity;
        }
    } else if (velocityMagnitude > 0.001f) {
        heading = velocity;
    }
    engine::Rigidbody* body = rigidbody.Get();
    if (!body || body->IsKinematic()) {
        return;
    }
    // Applied anew in each step, so a changed parameter takes effect without a reset.
    body->SetMass(BallConfigParams::ballMass);
    body->SetDrag(BallConfigParams::ballDrag);
    body->SetAngularDrag(3.0f * BallConfigParams::ballDrag);
    velocity = body->GetVelocity();
    angularVelocity = body->GetAngularVelocity();
    velocityMagnitude = velocity.Magnitude();
    angularVelocityMagnitude = angularVelocity.Magnitude();
    if (autoBraking) {
        const float t = engine::Mathf::Clamp01(autoBrakeLerp);
        // Vertical speed is left alone so gravity keeps working. It still counts in the magnitude
        // tested below, so braking goes on while the ball falls faster than the target.
        body->SetVelocity(Vector3(velocity.x * (1.0f - t), velocity.y, velocity.z * (1.0f - t)));
        body->SetAngularVelocity(angularVelocity * (1.0f - t));
        velocity = body->GetVelocity();
        angularVelocity = body->GetAngularVelocity();
        velocityMagnitude = velocity.Magnitude();
        angularVelocityMagnitude = angularVelocity.Magnitude();
        if (velocityMagnitude < autoBrakeSpeedTarget) {
            autoBraking = false;
        }
    }
    HandleTouch();
    if (isGrounded) {
        // Presses the rolling ball onto the ground, more at speed, so it does not hop over small bumps.
        const float speed = body->GetVelocity().Magnitude();
        // Acceleration mode ignores the ball's mass. Speed 5 gives 10 m/s² downward, and from
        // speed 10 on it stays at 20.
        body->AddForce(Vector3::Down() * (2.0f * std::min(speed, 10.0f)), engine::ForceMode::Acceleration);
    }
}

void BallBehaviour::Update() {
    if (Game::gameState == GameState::Paused) {
        return;
    }
    FallCheck();
    MeasureFrameRate();
}

// Measures the fall from the height at which the ball was first seen airborne and announces death
// once it drops too far. dying then blocks a second announcement until Reset.
void BallBehaviour::FallCheck() {
    const float y = GetTransform()->GetPosition().y;
    if (!isAirborne) {
        freeFallStarted = false;
    } else if (!freeFallStarted) {
        freeFallStarted = true;
        freeFallStartY = y;
    } else if (dying) {
        // Far below the fall limit nothing more is worth simulating until the respawn resets the ball.
        if (y < freeFallStartY - 100.0f && isActive) {
            StopMovement();
        }
    } else {
        const float h = Vector3(velocity.x, 0.0f, velocity.z).Magnitude();
        // A fast ball may fall further, as it can still reach a distant lower platform: the limit
        // is 17 m at rest, 21 at a horizontal speed of 9 and 25 from 18 on.
        const float limit = 17.0f + 8.0f * std::min(1.0f, h / 18.0f);
        const engine::Rigidbody* body = rigidbody.Get();
        if (y < freeFallStartY - limit && body && !body->IsKinematic()) {
            dying = true;
            FireBallWillDieEvent();
        }
    }
}

// Averages the per-frame rates over an interval: frames of 0.01 s and 0.02 s give (100 + 50) / 2 =
// 75. The interval runs on scaled time and the rates on unscaled time, so slow motion lengthens
// the interval without lowering the result.
void BallBehaviour::MeasureFrameRate() {
    fpsTimeleft -= engine::Time::DeltaTime();
    const float unscaled = engine::Time::UnscaledDeltaTime();
    if (unscaled > 0.0f) {
        fpsAccum += 1.0f / unscaled;
    }
    ++fpsFrames;
    if (fpsTimeleft <= 0.0f) {
        // The count was raised just above, so it is at least 1 here.
        fps = fpsAccum / static_cast<float>(fpsFrames);
        fpsTimeleft = fpsUpdateInterval;
        fpsAccum = 0.0f;
        fpsFrames = 0;
        screenTouchLimit = UtilsOld::GetScreenTouchLimit(true, fps);
    }
}

void BallBehaviour::UpdateCameraLock() {
    // Objects destroyed while touching the ball are dropped, or they would keep the camera locked.
    std::erase_if(noVerticalContacts, [](const engine::Ref<GameObject>& o) { return !o; });
    if (OrbitCamera* camera = OrbitCamera::GetInstance()) {
        camera->lockVertical = !noVerticalContacts.empty();
    }
}

void BallBehaviour::OnCollisionEnter(const engine::Collision& collision) {
    engine::Rigidbody* body = rigidbody.Get();
    if (!body || body->IsKinematic() || !collision.collider) {
        return;
    }
    const auto same = [&](const engine::Ref<engine::Collider>& c) { return c.Get() == collision.collider; };
    // An object may touch again before its exit is seen; one entry per collider is enough, as the
    // exit erases all matches.
    if (std::none_of(currentContacts.begin(), currentContacts.end(), same)) {
        currentContacts.emplace_back(collision.collider);
    }
    if (!initState) {
        // Impact strength grows with the square of speed. A combined speed of 10 gives energy 0.5
        // and intensity 0.245; on a LowCollision object it is 0.125 and 0.0575. Below a speed of
        // about 1.4 there is no shake, and from about 20 on it is at full strength.
        float energy = 0.005f * (collision.relativeVelocity + body->GetVelocity()).SqrMagnitude();
        if (collision.gameObject && collision.gameObject->CompareTag("LowCollision")) {
            energy *= 0.25f;
        }
        if (energy > 0.01f) {
            const float intensity = engine::Mathf::Clamp01((energy - 0.01f) * 0.5f);
            if (OrbitCamera* camera = OrbitCamera::GetInstance()) {
                camera->Shake(0.2f * intensity, 0.15f * intensity);
            }
            if (BallKavro* shell = BallKavro::GetInstance()) {
                shell->OnObjectCollision(collision, intensity);
            }
        }
    }
    if (collision.gameObject && UtilsOld::IsInLayerMask(collision.gameObject, noVerticalCameraLayers)) {
        const auto sameObject = [&](const engine::Ref<GameObject>& o) { return o.Get() == collision.gameObject; };
        if (std::none_of(noVerticalContacts.begin(), noVerticalContacts.end(), sameObject)) {
            noVerticalContacts.emplace_back(collision.gameObject);
        }
    }
    UpdateCameraLock();
    if (OrbitCamera* camera = OrbitCamera::GetInstance(); camera && camera->lateralView) {
        camera->EndLateralView();
    }
}

// Runs for a kinematic body too, unlike the enter handler, so contacts made before a stop are
// still removed.
void BallBehaviour::OnCollisionExit(const engine::Collision& collision) {
    std::erase_if(currentContacts,
                  [&](const engine::Ref<engine::Collider>& c) { return !c || c.Get() == collision.collider; });
    if (collision.gameObject && UtilsOld::IsInLayerMask(collision.gameObject, noVerticalCameraLayers)) {
        std::erase_if(noVerticalContacts,
                      [&](const engine::Ref<GameObject>& o) { return o.Get() == collision.gameObject; });
    }
    UpdateCameraLock();
}

} // namespace Vexa::Prototype
