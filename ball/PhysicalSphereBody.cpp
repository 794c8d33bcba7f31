/*
 * Runs the force model shared by the balls. Each physics step finds out whether the ball is
 * grounded or airborne, caches its velocities, turns steering into force and torque, publishes the
 * result to the target and then applies the speed limit and any automatic braking. Collision
 * callbacks maintain the set of active contacts between steps, and that set supplies the slippery
 * flag, the moving carrier and the ground normal. Subclasses supply the steering and receive the
 * events through virtual hooks.
 */
#include "ball/PhysicalSphereBody.h"

#include "core/GameConfig.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "level/TerrainPieces.h"

#include <cmath>

namespace Vexa {

using engine::Mathf;
using engine::Vector3;

void PhysicalSphereBody::Awake() {
    Init();
}

// Safe order matters here: the collider and body references must exist before the property calls
// that use them, and the contact set is emptied before the ground normal is worked out from it.
// The subscription flag lets Init run again without subscribing twice.
void PhysicalSphereBody::Init() {
    GetGameObject()->SetLayer(Layers::VexaSphere());
    isActive = false;
    allowInput = true;
    sphereNotTouched = true;
    if (!vexaTarget) {
        vexaTarget = GetComponent<VexaTarget>();
    }
    theCollider = GetGameObject()->GetOrAddComponent<engine::SphereCollider>();
    rigidBody = GetGameObject()->GetOrAddComponent<engine::Rigidbody>();
    rigidBody->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous); // a ball must not pass thin walls
    _activeCollisions = DromelX::ActiveCollisions();
    SetPhysicalProperties();
    UpdatePhysicalProperties();
    UpdateGroundNormal();
    if (!subscribedToTerrain) {
        TemporaryTerrain::OnTemporaryTerrainDisappeared.Add(this, &PhysicalSphereBody::OnTemporaryTerrainDisappeared);
        subscribedToTerrain = true;
    }
}

void PhysicalSphereBody::OnDestroy() {
    // The event is class-wide and outlives every ball: a destroyed body must not stay subscribed.
    if (subscribedToTerrain) {
        TemporaryTerrain::OnTemporaryTerrainDisappeared.Remove(this,
                                                               &PhysicalSphereBody::OnTemporaryTerrainDisappeared);
        subscribedToTerrain = false;
    }
}

void PhysicalSphereBody::SetPhysicalProperties() {
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) {
        return;
    }
    body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
    body->SetMass(GameConfig::BALL_MASS);
    body->SetDrag(GameConfig::BALL_DRAG);
    // Spin is damped at three times the linear rate.
    body->SetAngularDrag(3.0f * GameConfig::BALL_DRAG);
}

void PhysicalSphereBody::SetActive(bool active) {
    isActive = active;
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) {
        return;
    }
    // The body is stopped first, so the refresh below reads zero velocities and the target does
    // not keep the speed the ball had when it was switched off. Switching on leaves the target to
    // the next physics step.
    if (!active) {
        body->SetVelocity(Vector3::Zero());
        body->SetAngularVelocity(Vector3::Zero());
    }
    body->SetKinematic(!active);
    if (!active) {
        UpdatePhysicalProperties();
        CopyIntoTarget();
    }
}

void PhysicalSphereBody::SetInteractable(bool state) {
    // Steering gathered before the switch is dropped in both directions, so an old swipe cannot
    // fire when control returns.
    isInteractable = state;
    DiscardPendingSteering();
}

void PhysicalSphereBody::ResetCommon() {
    UpdatePhysicalProperties();
    if (VexaTarget* target = vexaTarget.Get()) {
        target->position = GetTransform()->GetPosition();
        target->rotation = GetTransform()->GetRotation();
    }
    // Contacts go before the ground normal is computed: with none left it falls back to straight
    // up on terrain instead of keeping the surface the ball lay on before the reset.
    _activeCollisions.RemoveAllCollisions();
    UpdateGroundNormal();
    CopyIntoTarget();
    sphereNotTouched = true;
    autoBraking = false;
    if (VexaTarget* target = vexaTarget.Get()) {
        target->stateAir = VexaTarget::StatesAir::GROUND;
    }
    // Scales the ground limit by the ratio of air to ground power, so both limits are reached at a
    // similar input. If air power is a quarter of ground power, the air limit is a quarter too.
    forceLimitAir = GameConfig::FORCE_LIMIT_GROUND * GameConfig::FORCE_POWER_AIR() / GameConfig::FORCE_POWER_GROUND();
}

// Both the transform and the body receive the pose, so that readers of either see the new place at
// once. The heading is set explicitly because a ball at rest has no travel direction to derive it
// from, and it stays until the ball moves sideways.
void PhysicalSphereBody::SetToPositionAndOrientation(const OrientedPoint& pose) {
    if (engine::Rigidbody* body = rigidBody.Get()) {
        body->SetVelocity(Vector3::Zero());
        body->SetAngularVelocity(Vector3::Zero());
        GetTransform()->SetPositionAndRotation(pose.position, pose.rotation);
        body->SetPosition(pose.position);
        body->SetRotation(pose.rotation);
    } else {
        GetTransform()->SetPositionAndRotation(pose.position, pose.rotation);
    }
    heading = pose.forward();
    headingDirection = 1;
}

// Only arms the brake; AutoBrakeStep does the work in later physics steps, and HandleInput ignores
// steering until it finishes. The spin is taken from the cached value and faded from there.
void PhysicalSphereBody::AutoBrake(bool snap, const OrientedPoint& snapLocation) {
    autoBraking = true;
    autoBrakeLerp = 0.2f;
    autoBrakeSpeedTarget = 0.1f;
    autoBrakeSnap = snap;
    autoBrakeSnapLocation = snapLocation;
    autoBrakeAngularVelocity = angularVelocity;
    if (VexaTarget* target = vexaTarget.Get()) {
        target->snapLocation = snapLocation;
    }
}

void PhysicalSphereBody::AddForce(Vector3 force, engine::ForceMode mode) {
    if (engine::Rigidbody* body = rigidBody.Get()) {
        body->AddForce(force, mode);
    }
}

bool PhysicalSphereBody::IsGrounded() const {
    const engine::SphereCollider* sphere = theCollider.Get();
    const float radius = sphere ? sphere->GetRadius() : 0.5f;
    // The probe is 5% larger than the ball, so a radius of 0.5 still counts as grounded with a gap
    // of up to 0.025 to the surface.
    return engine::Physics::CheckSphere(GetTransform()->GetPosition(), 1.05f * radius,
                                        static_cast<uint32_t>(Layers::Ground()));
}

void PhysicalSphereBody::GetRelativeVelocity(Vector3& outVelocity, float& outMagnitude) const {
    outVelocity = relativeVelocity;
    outMagnitude = relativeVelocityMagnitude;
}

// Handling rises linearly from HANDLING_MIN at rest to the ball's own value at maxTopSpeed and
// stays there above it; at half that speed it is midway between the two.
float PhysicalSphereBody::GetHandlingValue() const {
    return GameConfig::HANDLING_MIN +
           Mathf::Clamp01(relativeVelocityMagnitude / maxTopSpeed) * (handling - GameConfig::HANDLING_MIN);
}

float PhysicalSphereBody::GetGripValue() const {
    // The clamp keeps the torque share, 1 - grip, from becoming negative.
    return Mathf::Clamp01(isOnSlippery ? gripSlippery : gripNormal);
}

// Gives 1 at rest and falls as speed rises. At topSpeed the tangent's argument is
// ATTENUATION_CONSTANT / 15 whatever topSpeed is, and clamping the speed stops it growing beyond
// that.
float PhysicalSphereBody::GetForceAttenuator(float speed) const {
    const float v = std::min(std::max(speed, 0.0f), topSpeed);
    return 1.0f - std::tan((1.0f / (topSpeed / ATTENUATION_CONSTANT)) * (v / 15.0f)) / 40.0f;
}

// Works in a frame whose z axis is the direction of travel, so that only the part of the push that
// adds speed is attenuated; sideways and braking parts keep full strength. With an attenuator of
// 0.5 a local force of (3, 0, 4) becomes (3, 0, 2).
Vector3 PhysicalSphereBody::GetConstrainedForce(Vector3 input, float power) const {
    engine::Quaternion frame = engine::Quaternion::Identity();
    // A ball at rest has no direction to look along, so the world axes serve as the frame; the
    // attenuator is then practically 1 and the choice has no effect.
    if (relativeVelocity.SqrMagnitude() >= 1e-10f) {
        frame = engine::Quaternion::LookRotation(relativeVelocity, Vector3::Up());
    }
    Vector3 local = engine::Quaternion::Inverse(frame) * (input * power);
    if (local.z > 0.0f) {
        local.z *= GetForceAttenuator(relativeVelocityMagnitude);
    }
    Vector3 result = frame * local;
    // Small inputs on a nearly still ball are damped strongly: at rest 2% of the force remains, at
    // 0.1 m/s 12%. The test uses the raw input, before power is applied.
    if (relativeVelocityMagnitude < 0.2f && input.Magnitude() < 4.0f) {
        result = result * (relativeVelocityMagnitude + 0.02f);
    }
    return result;
}

Vector3 PhysicalSphereBody::GetConstrainedForceGround(Vector3 input) const {
    return GetConstrainedForce(input, GameConfig::FORCE_POWER_GROUND());
}

Vector3 PhysicalSphereBody::GetConstrainedForceAir(Vector3 input) const {
    return GetConstrainedForce(input, GameConfig::FORCE_POWER_AIR());
}

// Grip divides the push between a force that moves the ball and a torque that rolls it: at a grip
// of 0.7 they get 70% and 30%. The limit is applied after the split, to the force alone, and
// shrinks with the ball's handling.
void PhysicalSphereBody::ApplyGroundForce(Vector3 input) {
    engine::Rigidbody* body = rigidBody.Get();
    if (!isOnGround || !body) {
        return;
    }
    const float grip = GetGripValue();
    const float h = GetHandlingValue();
    const Vector3 c = GetConstrainedForceGround(input);
    const Vector3 force =
        Vector3::ClampMagnitude(c * (h * grip), GameConfig::FORCE_LIMIT_GROUND * handling / GameConfig::HANDLING_MAX);
    body->AddForce(force, engine::ForceMode::Force);
    OnGroundForceApplied();
    if (1.0f - grip > 0.0f) {
        body->AddTorque(Vector3::Cross(Vector3::Up(), c * (h * (1.0f - grip))), engine::ForceMode::Force);
        OnGroundTorqueApplied();
    }
}

void PhysicalSphereBody::ApplyAirForce(Vector3 input) {
    engine::Rigidbody* body = rigidBody.Get();
    if (!isInAir || !body) {
        return;
    }
    const float h = GetHandlingValue();
    const Vector3 force =
        Vector3::ClampMagnitude(GetConstrainedForceAir(input) * h, forceLimitAir * handling / GameConfig::HANDLING_MAX);
    body->AddForce(force, engine::ForceMode::Force);
    // The spin comes from the raw input with its own power, so it is neither attenuated with speed
    // nor reduced by grip.
    body->AddTorque(Vector3::Cross(Vector3::Up(), input * GameConfig::TORQUE_POWER_AIR()) * h,
                    engine::ForceMode::Force);
    OnAirForceApplied();
}

void PhysicalSphereBody::CheckSphereFirstTouch() {
    if (sphereNotTouched) {
        sphereNotTouched = false;
        RaiseFirstTouch();
    }
}

void PhysicalSphereBody::HandleInput() {
    if (!allowInput || autoBraking) {
        return;
    }
    // Reading consumes the steering, so it is read once and passed to both methods. Each checks
    // its own state, and isOnGround and isInAir are not both true after UpdateGroundAndAirState.
    const Vector3 input = ConsumeSteering();
    if (input.SqrMagnitude() < 1e-10f) {
        return;
    }
    ApplyGroundForce(input);
    ApplyAirForce(input);
    CheckSphereFirstTouch();
}

void PhysicalSphereBody::FixedUpdate() {
    if (!isActive) {
        return;
    }
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) {
        return;
    }
    body->SetMass(GameConfig::BALL_MASS);
    body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
    // The state and the cached speeds must be refreshed before HandleInput, since handling, grip,
    // attenuation and the choice between ground and air force all read them.
    UpdateGroundAndAirState();
    UpdatePhysicalProperties();
    if (isInteractable) {
        HandleInput();
    }
    if (isOnGround) {
        // Presses the ball onto the track harder the faster it goes: 3 m/s adds 6 m/s² downwards,
        // and from 10 m/s up it stays at 20. As an acceleration it does not depend on mass.
        body->AddForce(Vector3::Down() * (2.0f * Mathf::Clamp(velocityMagnitude, 0.0f, 10.0f)),
                       engine::ForceMode::Acceleration);
    }
    CopyIntoTarget();
    const float limit = GameConfig::VELOCITY_LIMIT;
    const Vector3 v = body->GetVelocity();
    if (v.SqrMagnitude() > limit * limit) {
        body->SetVelocity(v.Normalized() * limit);
    }
    if (autoBraking) {
        AutoBrakeStep();
    }
}

void PhysicalSphereBody::UpdateGroundAndAirState() {
    isOnGround = IsGrounded();
    isOnSlippery = _activeCollisions.HasCollisionWithTag("Slippery");
    VexaTarget* target = vexaTarget.Get();
    if (isOnGround) {
        if (target) {
            target->stateAir = VexaTarget::StatesAir::GROUND;
        }
        inAirFrameCount = 0;
        isInAir = false;
    } else {
        inAirFrameCount += 1;
    }
    // Short losses of contact, such as a bump, do not count as flight: the counter must exceed the
    // threshold, so a threshold of 5 needs a sixth step. Until then stateAir keeps its ground
    // value, which also delays the opponents' fall watch.
    if (inAirFrameCount > inAirFrameThreshold) {
        if (!isInAir) {
            // Flight starts out as ascending; if the ball is already lower than in the previous
            // step, the check below changes it to descending in this same step.
            inAirDirection = 1;
            if (target) {
                target->stateAir = VexaTarget::StatesAir::AIR_ASCENDING;
            }
        }
        isInAir = true;
    }
    const Vector3 position = GetTransform()->GetPosition();
    if (isInAir) {
        const int32_t direction = position.y >= inAirPreviousPosition.y ? 1 : -1;
        // The state is written only on the turn from rising to falling. Equal height counts as
        // rising, and a later rise in the same flight does not bring the ascending state back.
        if (inAirDirection >= 0 && direction == -1 && target) {
            target->stateAir = VexaTarget::StatesAir::AIR_DESCENDING;
        }
        inAirDirection = direction;
    }
    // Stored on grounded steps as well, so the first airborne step compares with a height only one
    // step old.
    inAirPreviousPosition = position;
}

// Compares the previous heading with the new velocity, so it must run before the heading is
// rewritten. If heading is +z and the ball starts rolling to -z, the angle is 180, the sign
// becomes -1, and -z times -1 keeps the heading at +z. Exactly 90 degrees changes nothing.
void PhysicalSphereBody::UpdateHeadingDirection() {
    const engine::Rigidbody* body = rigidBody.Get();
    const Vector3 bodyVelocity = body ? body->GetVelocity() : Vector3::Zero();
    const float angle = Vector3::Angle(heading, bodyVelocity);
    if (angle > 90.0f && headingDirection > 0) {
        headingDirection = -1;
    } else if (angle < 90.0f && headingDirection < 0) {
        headingDirection = 1;
    }
}

void PhysicalSphereBody::UpdatePhysicalProperties() {
    if (GameConfig::INPUT_TYPE > 1) {
        UpdateHeadingDirection();
    }
    if (const engine::Rigidbody* body = rigidBody.Get()) {
        velocity = body->GetVelocity();
        angularVelocity = body->GetAngularVelocity();
    } else {
        velocity = Vector3::Zero();
        angularVelocity = Vector3::Zero();
    }
    velocityMagnitude = velocity.Magnitude();
    // Cleared on each call, so a ball that has left a platform goes back to its world velocity.
    relativeMovingBody.Reset();
    if (_activeCollisions.GetCollisionsCount() > 0) {
        _activeCollisions.GetCollisionsWithLayerMask(Layers::MovingObjects(), movingObjectsCollisions);
        if (!movingObjectsCollisions.empty()) {
            relativeMovingBody = movingObjectsCollisions.front()->rigidbody;
        }
    }
    // Handling and attenuation work with speed over the carrier: a ball at 5 m/s on a platform
    // moving at 3 m/s the same way counts as 2 m/s. If several moving objects touch it, the first
    // one listed is used.
    if (const engine::Rigidbody* carrier = relativeMovingBody.Get()) {
        relativeVelocity = velocity - carrier->GetVelocity();
        relativeVelocityMagnitude = relativeVelocity.Magnitude();
    } else {
        relativeVelocity = velocity;
        relativeVelocityMagnitude = velocityMagnitude;
    }
    // A ball that only moves up or down (settling onto the track after a respawn, bouncing in place) has no
    // direction of travel: its heading, which the chase camera turns to, keeps the last one (the spawn pose's).
    const float horizontalSpeedSqr = velocity.x * velocity.x + velocity.z * velocity.z;
    if (velocityMagnitude > 0.001f && horizontalSpeedSqr > MIN_TRAVEL_SPEED * MIN_TRAVEL_SPEED) {
        const Vector3 unit = velocity.Magnitude() > 0.00001f ? velocity.Normalized() : Vector3::Zero();
        heading = unit * static_cast<float>(headingDirection);
    }
}

void PhysicalSphereBody::UpdateGroundNormal() {
    VexaTarget* target = vexaTarget.Get();
    if (!target) {
        return;
    }
    if (_activeCollisions.GetCollisionsCount() == 0) {
        target->groundNormal = Vector3::Up();
        target->groundType = VexaTarget::GroundType::TERRAIN;
        return;
    }
    _activeCollisions.GetCollisionsWithLayerMask(Layers::Ground(), cachedCollisions);
    // Touching only objects outside the ground layers, such as a wall in another layer, leaves the
    // last normal and type in place.
    if (cachedCollisions.empty()) {
        return;
    }
    target->groundNormal = Vector3::Up();
    target->groundType = VexaTarget::GroundType::TERRAIN;
    float best = -1.0f;
    for (const DromelX::CollisionRecord* record : cachedCollisions) {
        const engine::GameObject* object = record->gameObject.Get();
        const bool pipe = object != nullptr && object->CompareTag("Pipe");
        for (const engine::ContactPoint& contact : record->contacts) {
            // The dot product with up rates how floor-like a contact is: a level floor scores 1, a
            // 45 degree ramp about 0.71 and a vertical wall 0. The highest score wins, and on a
            // tie the first contact stays.
            const float score = Vector3::Dot(Vector3::Up(), contact.normal);
            if (score > best) {
                if (pipe) {
                    // A pipe's curved surface is reported as straight up, so button steering does
                    // not tilt its turning axis as the ball climbs the side.
                    target->groundNormal = Vector3::Up();
                    target->groundType = VexaTarget::GroundType::PIPE;
                } else {
                    target->groundNormal = contact.normal;
                    target->groundType = VexaTarget::GroundType::TERRAIN;
                }
                best = score;
            }
        }
    }
}

// Position and velocity are read from the body now, while spin, relative velocity and heading are
// the values cached by UpdatePhysicalProperties, which therefore has to run first.
void PhysicalSphereBody::CopyIntoTarget() {
    VexaTarget* target = vexaTarget.Get();
    if (!target) {
        return;
    }
    if (const engine::Rigidbody* body = rigidBody.Get()) {
        target->position = body->GetPosition();
        target->rotation = body->GetRotation();
        target->velocity = body->GetVelocity();
    } else {
        target->position = GetTransform()->GetPosition();
        target->rotation = GetTransform()->GetRotation();
        target->velocity = Vector3::Zero();
    }
    target->angularVelocity = angularVelocity;
    target->relativeVelocity = relativeVelocity;
    target->relativeVelocityMagnitude = relativeVelocityMagnitude;
    target->heading = heading;
    target->headingDirection = headingDirection;
    target->velocityMagnitude = target->velocity.Magnitude();
    const Vector3 fresh = rigidBody ? rigidBody->GetVelocity() : Vector3::Zero();
    target->velocityHorizontalSqrMagnitude = fresh.x * fresh.x + fresh.z * fresh.z;
    target->isOnMovingObject = static_cast<bool>(relativeMovingBody);
    target->isOnSlippery = isOnSlippery;
}

void PhysicalSphereBody::AutoBrakeStep() {
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) {
        return;
    }
    // Each step removes 20% of the horizontal speed: 10 m/s becomes 8, then 6.4, and drops below
    // 0.1 after about 21 steps. Vertical speed is left alone so that gravity still settles the
    // ball.
    const float brake = Mathf::Clamp01(autoBrakeLerp);
    Vector3 v = body->GetVelocity();
    v.x += (0.0f - v.x) * brake;
    v.z += (0.0f - v.z) * brake;
    body->SetVelocity(v);
    autoBrakeAngularVelocity =
        Vector3::Lerp(autoBrakeAngularVelocity, Vector3::Zero(), Mathf::Clamp01(autoBrakeLerp * 0.333f));
    body->SetAngularVelocity(autoBrakeAngularVelocity);
    if (autoBrakeSnap) {
        heading = autoBrakeSnapLocation.forward();
        // Moves 2% of the remaining way per step, much more gently than the braking. In this mode
        // the brake ends by distance, within 0.01 of the snap point, and not by speed.
        body->MovePosition(
            Vector3::Lerp(body->GetPosition(), autoBrakeSnapLocation.position, Mathf::Clamp01(autoBrakeLerp * 0.1f)));
        const Vector3 now = body->GetPosition();
        if ((now - autoBrakeSnapLocation.position).SqrMagnitude() < 0.0001f) {
            autoBraking = false;
        }
    } else if (velocityMagnitude < autoBrakeSpeedTarget) {
        autoBraking = false;
    }
}

// The contact is recorded and the normal updated before the event, so handlers that read the
// target see the surface just hit.
void PhysicalSphereBody::OnCollisionEnter(const engine::Collision& collision) {
    _activeCollisions.TryToAddCollision(collision, false);
    UpdateGroundNormal();
    RaiseCollision(collision);
}

void PhysicalSphereBody::OnCollisionStay(const engine::Collision& collision) {
    _activeCollisions.TryToAddCollision(collision, true);
    UpdateGroundNormal();
}

void PhysicalSphereBody::OnCollisionExit(const engine::Collision& collision) {
    _activeCollisions.TryToRemoveCollision(collision);
    UpdateGroundNormal();
}

// The event reaches each subscribed ball, whether or not it touches the piece. Removing the
// contact here keeps a vanished piece from still supplying the ground normal, the slippery flag or
// the carrier.
void PhysicalSphereBody::OnTemporaryTerrainDisappeared(engine::Collider* collider) {
    _activeCollisions.TryToRemoveCollisionCollider(collider);
    UpdateGroundNormal();
}

} // namespace Vexa
