#pragma once
// A simulated body on its object: mass, velocities, forces and kinematic moves, with the damping and limits of a
// typical game engine rather than the physics library's own (see Physics.h for the step and its order).
// Colliders on the object and its children (without a rigid body of their own) form its shape.
//
// Units: metres, kilograms, seconds; angular velocities in radians per second (the one exception to the
// engine's degrees, as spin rates are physical quantities read and written every step); rotations as quaternions.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

template <class T> class FieldList;

namespace detail {
struct RigidbodyData;
class PhysicsWorldImpl;
} // namespace detail

/// How AddForce and AddTorque interpret their argument.
enum class ForceMode {
    /// Newtons (newton-metres for torque), acting over the next step: dv = F / m x dt.
    Force = 0,
    /// m/s^2 (rad/s^2 for torque) over the next step, mass ignored: dv = a x dt.
    Acceleration = 1,
    /// Newton-seconds, at once: dv = J / m.
    Impulse = 2,
    /// m/s (rad/s for torque), at once, mass ignored.
    VelocityChange = 3,
};

/// Axes a body may not move or turn along (bit flags, combine with |).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

/// Collision detection of a body.
enum class CollisionDetectionMode {
    /// Contacts at the step's end positions, and swept tests only in steps that move the body further than its
    /// own half-size (the default: most bodies never move that fast).
    Discrete = 0,
    /// Swept-sphere tests whenever a step moves the body further than a quarter of its size, so small fast bodies
    /// such as balls cannot pass thin walls.
    Continuous = 1,
};

/// The simulated body of a game object.
class Rigidbody : public Component {
public:
    /// Default maximum spin, rad/s.
    static constexpr float DEFAULT_MAX_ANGULAR_VELOCITY = 7.0f;

    Rigidbody();
    ~Rigidbody() override;

    /// Mass, kilograms (> 0; default 1).
    float GetMass() const { return mass; }
    void SetMass(float kilograms);
    /// Linear drag, 1/s: each step the velocity is multiplied by 1 / (1 + drag x dt) (default 0).
    float GetDrag() const { return drag; }
    void SetDrag(float perSecond);
    /// Angular drag, 1/s: each step the spin is multiplied by 1 / (1 + angularDrag x dt) (default 0.05).
    float GetAngularDrag() const { return angularDrag; }
    void SetAngularDrag(float perSecond);
    /// Spin limit, rad/s; the spin is clamped to it after every step (default 7).
    float GetMaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    /// A kinematic body is moved by code only (MovePosition, MoveRotation, its transform), pushes dynamic bodies
    /// and is not pushed.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    /// Whether gravity (0, -9.81, 0) m/s^2 acts on the body (default true).
    bool GetUseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    /// Whether the body collides at all (default true); a body without detection still moves and falls.
    bool GetDetectCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool value);
    CollisionDetectionMode GetCollisionDetectionMode() const { return detectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    RigidbodyConstraints GetConstraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value);

    /// Linear velocity, m/s; for a kinematic body the velocity of its last move.
    Vector3 GetVelocity() const;
    void SetVelocity(Vector3 metresPerSecond);
    /// Angular velocity, rad/s, about world axes.
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    /// Velocity of the body's material at a world point, m/s (linear plus spin about the centre of mass).
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    /// Centre of mass in the object's local (unscaled) frame, metres. Computed from the colliders' volumes until
    /// set; ResetCenterOfMass returns to the computed value.
    Vector3 GetCenterOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    /// Centre of mass in world space, metres.
    Vector3 GetWorldCenterOfMass() const;

    /// World position of the object as the simulation holds it, metres.
    Vector3 GetPosition() const;
    /// Teleports the body (and its transform) at once; velocities are kept.
    void SetPosition(Vector3 position);
    /// World rotation as the simulation holds it.
    Quaternion GetRotation() const;
    /// Turns the body (and its transform) at once; velocities are kept.
    void SetRotation(Quaternion rotation);

    /// Kinematic body: moves to position during the next step, reporting the velocity of that move to contacts
    /// and to GetVelocity, so bodies resting on it are carried. Dynamic body: teleports there at the next step.
    void MovePosition(Vector3 position);
    /// The rotational counterpart of MovePosition.
    void MoveRotation(Quaternion rotation);

    /// Adds a force or velocity through the centre of mass, in world axes.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// AddForce with the vector given in the body's local axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Adds a torque or spin change about world axes (Force: N m; Acceleration: rad/s^2; Impulse: N m s;
    /// VelocityChange: rad/s).
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// AddTorque with the vector given in local axes.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// A force applied at a world point: the force through the centre of mass plus the torque of its lever.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from an explosion. The push acts along the line from the explosion centre, lowered by
    /// upwardsModifier metres, to the centre of mass, through the centre of mass (no torque); its size is
    /// explosionForce x (1 - distance / explosionRadius), distance measured from the true centre to the centre of
    /// mass, and nothing beyond the radius (a radius of 0 or less gives the full force at any distance).
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    /// Puts the body to sleep until something touches it or code wakes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    /// The Bullet side of this component: opaque outside engine/physics.
    std::unique_ptr<detail::RigidbodyData> data;

    /// The stored settings (not velocities or forces); a read fails on a mass that is not positive or a negative
    /// drag.
    static FieldList<Rigidbody> Fields();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorldImpl;
    void AfterFieldsRead();
    std::string CheckFields();

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = DEFAULT_MAX_ANGULAR_VELOCITY;
    bool kinematic = false;
    bool useGravity = true;
    bool detectCollisions = true;
    CollisionDetectionMode detectionMode = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
};

} // namespace engine
