#pragma once
// The force model shared by the player's ball (PhysicalSphere) and the opponent balls (PhysicalOpponent): in every
// physics step it classifies the ball as on the ground or in the air, measures its velocity relative to the
// moving object below, turns a steering vector into force and torque by speed, grip and handling, pulls the
// ball down on the ground, caps its speed, runs the auto-brake and copies its state into the ball's VexaTarget.
// The subclasses supply the steering source, the trigger sorting and the events.

#include "ball/ActiveCollisions.h"
#include "ball/VexaTarget.h"
#include "core/OrientedPoint.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class SphereCollider;
class Collider;
} // namespace engine

namespace Vexa {

/// Shared body of the steered balls; an engine component beside a rigid body and a sphere collider.
class PhysicalSphereBody : public engine::Behaviour {
public:
    /// Spin limit re-applied every step, rad/s.
    static constexpr float MAX_ANGULAR_VELOCITY = 53.0f;
    /// 15 x atan(40): makes the forward attenuation reach 0 exactly at the top speed.
    static constexpr float ATTENUATION_CONSTANT = 23.187023f;
    /// Horizontal speed below which the ball is not travelling and its heading is kept, m/s (1 cm/s: no motion
    /// along the track a player could see).
    static constexpr float MIN_TRAVEL_SPEED = 0.01f;

    engine::Ref<VexaTarget> vexaTarget; ///< The ball's state record.

    DromelX::ActiveCollisions _activeCollisions;     ///< Current contacts (owned).
    engine::Ref<engine::Rigidbody> rigidBody;        ///< The ball's rigid body.
    engine::Ref<engine::SphereCollider> theCollider; ///< The ball's sphere collider.

    bool sphereNotTouched = true; ///< True until the first steering input after a reset.
    bool isOnGround = false;
    bool isOnSlippery = false;
    bool isInAir = false;

    engine::Vector3 heading = engine::Vector3::Forward(); ///< Unit travel direction times headingDirection.
    int32_t headingDirection = 1;                         ///< +1 forward, -1 reverse.
    float velocityMagnitude = 0.0f;                       ///< m/s.
    engine::Vector3 velocity;                             ///< m/s.
    engine::Vector3 angularVelocity;                      ///< rad/s.
    engine::Vector3 relativeVelocity;                     ///< m/s.
    float relativeVelocityMagnitude = 0.0f;               ///< m/s.

    bool allowInput = true;
    float maxTopSpeed = 25.5f;   ///< Speed at which handling is at its maximum, m/s.
    float topSpeed = 11.0f;      ///< Speed at which the forward push fades to zero, m/s.
    float handling = 1.25f;      ///< Upper end of the handling factor.
    float gripNormal = 0.9f;     ///< Share of the push that moves the ball on normal ground.
    float gripSlippery = 0.1f;   ///< The same on ground tagged "Slippery".
    float jumpPower = 5.0f;      ///< Settable; the force model reads it nowhere.
    float forceLimitAir = 68.0f; ///< Air force limit before handling scaling, newtons.

    int32_t inAirDirection = 0;      ///< +1 rising, -1 falling.
    int32_t inAirFrameThreshold = 5; ///< Steps without ground before the ball counts as airborne.
    int32_t inAirFrameCount = 0;
    engine::Vector3 inAirPreviousPosition;

    engine::Ref<engine::Rigidbody> relativeMovingBody; ///< Body of the moving object under the ball, or none.
    bool isActive = false;
    bool isInteractable = false;

    std::vector<const DromelX::CollisionRecord*> cachedCollisions;        ///< Reused holder: ground contacts.
    std::vector<const DromelX::CollisionRecord*> movingObjectsCollisions; ///< Reused holder: moving contacts.

    bool autoBraking = false;
    float autoBrakeLerp = 0.2f;        ///< Fraction of horizontal speed removed per step.
    float autoBrakeSpeedTarget = 0.1f; ///< Speed below which a brake without snap ends, m/s.
    bool autoBrakeSnap = false;
    OrientedPoint autoBrakeSnapLocation;
    engine::Vector3 autoBrakeAngularVelocity; ///< rad/s.

    /// The contact list.
    DromelX::ActiveCollisions& activeCollisions() { return _activeCollisions; }

    /// Layer, flags, collider and body lookup, fresh contacts, physical properties, ground normal and the
    /// temporary-terrain subscription (made once, withdrawn when the body is destroyed).
    virtual void Init();
    /// Spin limit 53, mass BALL_MASS, drag BALL_DRAG, angular drag 3 x BALL_DRAG.
    void SetPhysicalProperties();
    /// Active: dynamic; inactive: kinematic and still, with the target showing a ball at rest.
    virtual void SetActive(bool active);
    /// Steering on or off; the pending steering is discarded.
    virtual void SetInteractable(bool state);
    /// Zero velocities, place and turn at the pose, heading along its forward.
    void SetToPositionAndOrientation(const OrientedPoint& pose);
    /// Starts braking to a stop; with snap the ball is also drawn onto the pose.
    void AutoBrake(bool snap, const OrientedPoint& snapLocation);
    /// Straight to the rigid body.
    void AddForce(engine::Vector3 force, engine::ForceMode mode);

    bool IsGrounded() const;
    bool IsOnSlippery() const { return isOnSlippery; }
    engine::Rigidbody* GetRelativeMovingBody() const { return relativeMovingBody.Get(); }
    void GetRelativeVelocity(engine::Vector3& outVelocity, float& outMagnitude) const;
    /// HANDLING_MIN up to handling as the relative speed rises to maxTopSpeed.
    float GetHandlingValue() const;
    /// Grip in force, clamped to [0, 1].
    float GetGripValue() const;
    /// 1 at rest, falling to 0 at topSpeed (and above).
    float GetForceAttenuator(float speed) const;
    /// Input x ground power in the frame of travel, forward part attenuated, weak input at rest damped.
    engine::Vector3 GetConstrainedForceGround(engine::Vector3 input) const;
    /// The same with the air power.
    engine::Vector3 GetConstrainedForceAir(engine::Vector3 input) const;
    /// Ground force and spin (only on the ground).
    void ApplyGroundForce(engine::Vector3 input);
    /// Air force and spin (only in the air).
    void ApplyAirForce(engine::Vector3 input);
    /// Raises the first-touch event once per reset.
    void CheckSphereFirstTouch();
    /// The most upward-facing ground contact becomes the target's ground normal and type.
    void UpdateGroundNormal();
    /// Copies the body state into the target.
    void CopyIntoTarget();
    /// Refreshes velocities, the moving object below and the heading.
    void UpdatePhysicalProperties();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

protected:
    /// Takes and clears the steering of this step (world vector); zero when there is none.
    virtual engine::Vector3 ConsumeSteering() = 0;
    /// Drops whatever steering is pending.
    virtual void DiscardPendingSteering() = 0;
    /// Applies this step's steering (step 4 of the fixed step).
    virtual void HandleInput();
    /// Raises the body's first-touch event.
    virtual void RaiseFirstTouch() = 0;
    /// Raises the body's collision event for a contact that began.
    virtual void RaiseCollision(const engine::Collision& collision) = 0;
    /// The reset shared by both bodies from the property update on.
    void ResetCommon();
    /// Diagnostic hooks, once per ground force, ground torque and air force (with its torque) applied.
    virtual void OnGroundForceApplied() {}
    virtual void OnGroundTorqueApplied() {}
    virtual void OnAirForceApplied() {}
    /// Button input types: flips headingDirection when the velocity points away from the heading.
    void UpdateHeadingDirection();

    void UpdateGroundAndAirState();
    void AutoBrakeStep();
    engine::Vector3 GetConstrainedForce(engine::Vector3 input, float power) const;
    void OnTemporaryTerrainDisappeared(engine::Collider* collider);

private:
    bool subscribedToTerrain = false;
};

} // namespace Vexa
