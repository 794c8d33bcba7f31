/*
 * Turns calls on a body into stored settings, direct changes to its Bullet body, or requests that
 * wait for the next step. Settings are kept in the component and passed to the physics world only
 * while the body is registered. Velocities, impulses and teleports reach the Bullet body at once,
 * whereas continuous forces and moves collect in the shared data until the step uses and clears
 * them. Bullet's frame sits at the centre of mass, so poses are converted with comLocal in both
 * directions. Without a Bullet body, pose reads fall back to the transform and velocity reads to
 * zero.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorldImpl.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Rejects NaN and infinity at the call that brings them in; once inside the solver they would
// spread to touching bodies and be hard to trace.
void CheckFinite(Vector3 v, const char* what) {
    if (!v.IsFinite()) {
        throw std::logic_error(std::string("[Rigidbody] ") + what + " must be finite");
    }
}

// Returns the value so that a setter can check and assign in one statement; when it throws, the
// old setting is still in place.
float CheckedNonNegative(float value, const char* what) {
    if (!std::isfinite(value) || value < 0.0f) {
        throw std::logic_error(std::string("[Rigidbody] ") + what + " must be finite and not negative");
    }
    return value;
}

// Null for an unregistered body. The setters then only store their value in the component.
detail::PhysicsWorldImpl* WorldOf(const detail::RigidbodyData& d) {
    return d.registered ? detail::PhysicsWorldImpl::CurrentImpl() : nullptr;
}

} // namespace

Rigidbody::Rigidbody() : data(std::make_unique<detail::RigidbodyData>()) {}

// A body that was disabled before its destruction reaches Leave twice, so Leave has to accept one
// that has already left.
Rigidbody::~Rigidbody() {
    detail::PhysicsWorldImpl::Leave(*this);
}

void Rigidbody::OnEnable() {
    detail::PhysicsWorldImpl::Join(*this);
}

void Rigidbody::OnDisable() {
    detail::PhysicsWorldImpl::Leave(*this);
}

// Zero is refused as well as negative values, because Bullet treats a body of zero mass as static.
// Setting the present mass again returns early and saves a rebuild and a sync.
void Rigidbody::SetMass(float kilograms) {
    if (!std::isfinite(kilograms) || kilograms <= 0.0f) {
        throw std::logic_error("[Rigidbody] mass must be finite and positive");
    }
    if (kilograms == mass) {
        return;
    }
    mass = kilograms;
    if (auto* w = WorldOf(*data)) {
        w->MarkBodyDirty(*this);
        w->Sync(); // mass changes take effect at once, as forces added next rely on it
    }
}

void Rigidbody::SetDrag(float perSecond) {
    drag = CheckedNonNegative(perSecond, "drag");
    if (auto* w = WorldOf(*data)) {
        w->RefreshBody(*this);
    }
}

void Rigidbody::SetAngularDrag(float perSecond) {
    angularDrag = CheckedNonNegative(perSecond, "angular drag");
    if (auto* w = WorldOf(*data)) {
        w->RefreshBody(*this);
    }
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    // Nothing is passed to Bullet: the step reads this field after every substep, so a new limit
    // applies from the next step.
    maxAngularVelocity = CheckedNonNegative(radiansPerSecond, "maximum angular velocity");
}

void Rigidbody::SetKinematic(bool value) {
    if (value == kinematic) {
        return;
    }
    kinematic = value;
    if (auto* w = WorldOf(*data)) {
        // Copied before the sync, which rebuilds the body. A body released from kinematic control
        // keeps the velocity of its last move: a platform moving at 2 m/s goes on at 2 m/s. One
        // made kinematic starts from zero.
        const btVector3 v = data->body->getLinearVelocity();
        const btVector3 av = data->body->getAngularVelocity();
        w->MarkBodyDirty(*this);
        w->Sync();
        if (value) {
            data->body->setLinearVelocity(btVector3(0, 0, 0));
            data->body->setAngularVelocity(btVector3(0, 0, 0));
        } else {
            data->body->setLinearVelocity(v);
            data->body->setAngularVelocity(av);
        }
    }
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    if (auto* w = WorldOf(*data)) {
        w->RefreshBody(*this);
        // A sleeping body is not simulated, so without waking it one asleep in mid-air would go on
        // hanging there after gravity is switched on.
        data->body->activate(true);
    }
}

void Rigidbody::SetDetectCollisions(bool value) {
    if (value == detectCollisions) {
        return;
    }
    detectCollisions = value;
    if (auto* w = WorldOf(*data)) {
        // Only the collision filtering changes, so the shape and mass are left as they are.
        w->RefreshProxiesOf(*this);
    }
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detectionMode = mode;
    if (auto* w = WorldOf(*data)) {
        // Only marked, not synced: the mode reaches Bullet with the next sync, at the latest when
        // the next step begins.
        w->MarkBodyDirty(*this);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints = value;
    if (auto* w = WorldOf(*data)) {
        w->RefreshBody(*this);
    }
}

Vector3 Rigidbody::GetVelocity() const {
    return data->body ? detail::FromBt(data->body->getLinearVelocity()) : Vector3();
}

void Rigidbody::SetVelocity(Vector3 metresPerSecond) {
    CheckFinite(metresPerSecond, "velocity");
    // Ignored for kinematic bodies, whose velocity follows from their moves. A non-zero velocity
    // wakes the body, while setting zero leaves a sleeping one asleep.
    if (data->body && !kinematic) {
        data->body->setLinearVelocity(detail::ToBt(metresPerSecond));
        if (metresPerSecond.SqrMagnitude() > 0) {
            data->body->activate(true);
        }
    }
}

Vector3 Rigidbody::GetAngularVelocity() const {
    return data->body ? detail::FromBt(data->body->getAngularVelocity()) : Vector3();
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    CheckFinite(radiansPerSecond, "angular velocity");
    // Follows the rules of SetVelocity. The spin limit is not applied here: 20 rad/s with a limit
    // of 7 is accepted and clamped during the next step.
    if (data->body && !kinematic) {
        data->body->setAngularVelocity(detail::ToBt(radiansPerSecond));
        if (radiansPerSecond.SqrMagnitude() > 0) {
            data->body->activate(true);
        }
    }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!data->body) {
        return {};
    }
    // Bullet expects the point relative to the centre of mass and returns linear velocity plus
    // spin x offset. A spin of (0, 0, 2) at an offset of (1, 0, 0) adds (0, 2, 0).
    const btVector3 relative = detail::ToBt(worldPoint) - data->body->getWorldTransform().getOrigin();
    return detail::FromBt(data->body->getVelocityInLocalPoint(relative));
}

Vector3 Rigidbody::GetCenterOfMass() const {
    // Pending collider changes can shift the computed centre, so they are applied before it is
    // read.
    if (auto* w = WorldOf(*data)) {
        w->Sync();
    }
    return data->comLocal;
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    CheckFinite(local, "centre of mass");
    data->comSet = true;
    data->comLocal = local;
    if (auto* w = WorldOf(*data)) {
        w->MarkBodyDirty(*this);
    }
}

void Rigidbody::ResetCenterOfMass() {
    // Only the flag is dropped here; comLocal keeps its previous value until the body is rebuilt.
    data->comSet = false;
    if (auto* w = WorldOf(*data)) {
        w->MarkBodyDirty(*this);
    }
}

Vector3 Rigidbody::GetWorldCenterOfMass() const {
    if (data->body) {
        return detail::FromBt(data->body->getWorldTransform().getOrigin());
    }
    return GetTransform()->GetPosition();
}

Vector3 Rigidbody::GetPosition() const {
    if (!data->body) {
        return GetTransform()->GetPosition();
    }
    const btTransform& frame = data->body->getWorldTransform();
    // Takes the rotated centre offset off Bullet's origin to get back to the object's own
    // position.
    return detail::FromBt(frame.getOrigin()) - detail::FromBt(frame.getRotation()) * data->comLocal;
}

void Rigidbody::SetPosition(Vector3 position) {
    CheckFinite(position, "position");
    Transform* t = GetTransform();
    if (!data->body) {
        t->SetPosition(position);
        return;
    }
    btTransform frame = data->body->getWorldTransform();
    // The inverse of GetPosition: an unrotated body with its centre at (0, 0.5, 0) placed at (0,
    // 2, 0) gets its Bullet origin at (0, 2.5, 0).
    frame.setOrigin(detail::ToBt(position + detail::FromBt(frame.getRotation()) * data->comLocal));
    data->body->setWorldTransform(frame);
    data->body->setInterpolationWorldTransform(frame);
    data->body->activate(true);
    // The transform is written as well, and its version recorded afterwards; otherwise the next
    // sync would see a foreign move and teleport the body again.
    t->SetPositionAndRotation(position, detail::FromBt(frame.getRotation()));
    data->transformVersion = t->ChangeVersion();
    if (auto* w = WorldOf(*data); w && data->inWorld) {
        w->World().updateSingleAabb(data->body.get());
    }
}

Quaternion Rigidbody::GetRotation() const {
    if (!data->body) {
        return GetTransform()->GetRotation();
    }
    return detail::FromBt(data->body->getWorldTransform().getRotation());
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (!rotation.IsFinite()) {
        throw std::logic_error("[Rigidbody] rotation must be finite");
    }
    rotation = Quaternion::Normalize(rotation);
    Transform* t = GetTransform();
    if (!data->body) {
        t->SetRotation(rotation);
        return;
    }
    // Read before the frame is replaced, as it depends on the old rotation. The object's origin
    // stays where it is and the centre of mass swings around it.
    const Vector3 position = GetPosition();
    btTransform frame(detail::ToBt(rotation), detail::ToBt(position + rotation * data->comLocal));
    data->body->setWorldTransform(frame);
    data->body->setInterpolationWorldTransform(frame);
    data->body->activate(true);
    t->SetPositionAndRotation(position, rotation);
    data->transformVersion = t->ChangeVersion();
    if (auto* w = WorldOf(*data); w && data->inWorld) {
        w->World().updateSingleAabb(data->body.get());
    }
}

void Rigidbody::MovePosition(Vector3 position) {
    CheckFinite(position, "position");
    // Only a request: a second call before the step replaces the first, and the step clears the
    // flag once the move is done.
    data->hasMovePosition = true;
    data->movePosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!rotation.IsFinite()) {
        throw std::logic_error("[Rigidbody] rotation must be finite");
    }
    data->hasMoveRotation = true;
    data->moveRotation = Quaternion::Normalize(rotation);
}

// Force and Acceleration add up until the next step, so two calls of 5 N act as 10 N. Impulse and
// VelocityChange alter the velocity at once and have no effect without a Bullet body. Kinematic
// bodies ignore all four modes.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    CheckFinite(force, "force");
    if (kinematic) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        data->force += force;
        break;
    case ForceMode::Acceleration:
        data->acceleration += force;
        break;
    case ForceMode::Impulse:
        if (data->body) {
            data->body->applyCentralImpulse(detail::ToBt(force));
            data->body->activate(true);
        }
        break;
    case ForceMode::VelocityChange:
        if (data->body) {
            // setLinearVelocity does not apply the axis factors itself, so the change is
            // multiplied by them here to keep frozen axes still. applyCentralImpulse above does
            // this on its own.
            data->body->setLinearVelocity(data->body->getLinearVelocity() +
                                          detail::ToBt(force) * data->body->getLinearFactor());
            data->body->activate(true);
        }
        break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(GetRotation() * force, mode);
}

// The angular twin of AddForce, with the same split between accumulated and immediate modes.
// Impulse goes through the body's inertia; Acceleration and VelocityChange bypass it.
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    CheckFinite(torque, "torque");
    if (kinematic) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        data->torque += torque;
        break;
    case ForceMode::Acceleration:
        data->angularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        if (data->body) {
            data->body->applyTorqueImpulse(detail::ToBt(torque));
            data->body->activate(true);
        }
        break;
    case ForceMode::VelocityChange:
        if (data->body) {
            data->body->setAngularVelocity(data->body->getAngularVelocity() +
                                           detail::ToBt(torque) * data->body->getAngularFactor());
            data->body->activate(true);
        }
        break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(GetRotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    CheckFinite(force, "force");
    CheckFinite(position, "position");
    AddForce(force, mode);
    // The lever starts at the centre of mass, so a force aimed through it causes no spin. A force
    // of (0, 0, 10) at a lever of (2, 0, 0) gives a torque of (0, -20, 0).
    const Vector3 lever = position - GetWorldCenterOfMass();
    const Vector3 torque = Vector3::Cross(lever, force);
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) {
        AddTorque(torque, mode);
    } else if (data->body && !kinematic) {
        // Mass-independent modes: the lever's torque as if the body had unit mass.
        const btVector3 spin = data->body->getInvInertiaTensorWorld() * detail::ToBt(torque) * data->body->getMass();
        AddTorque(detail::FromBt(spin), mode);
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(explosionForce) || !std::isfinite(explosionRadius) || !std::isfinite(upwardsModifier)) {
        throw std::logic_error("[Rigidbody] explosion values must be finite");
    }
    CheckFinite(explosionPosition, "explosion position");
    const Vector3 centre = GetWorldCenterOfMass();
    const float distance = Vector3::Distance(centre, explosionPosition);
    float magnitude = explosionForce;
    // With force 100 and radius 10, a distance of 4 leaves 60 and a distance of 10 leaves 0. The
    // test for a positive radius also keeps the division away from zero.
    if (explosionRadius > 0.0f) {
        if (distance > explosionRadius) {
            return;
        }
        magnitude *= 1.0f - distance / explosionRadius;
    }
    Vector3 origin = explosionPosition;
    origin.y -= upwardsModifier;
    // Lowering the origin tilts the push upwards: a body 2 m to the side at the same height, with
    // a modifier of 2, is pushed at 45 degrees. If the centre of mass coincides with the lowered
    // origin there is no direction, and straight up is used.
    Vector3 direction = (centre - origin).Normalized();
    if (direction.SqrMagnitude() == 0.0f) {
        direction = Vector3::Up();
    }
    AddForce(direction * magnitude, mode);
}

void Rigidbody::Sleep() {
    if (data->body && !kinematic) {
        data->body->setLinearVelocity(btVector3(0, 0, 0));
        data->body->setAngularVelocity(btVector3(0, 0, 0));
        // Forced because Bullet's plain setter is ignored in some activation states. Forces
        // already accumulated are kept, so a pending push wakes the body again at the next step.
        data->body->forceActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (data->body && !kinematic) {
        data->body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    // False for kinematic bodies and for those without a Bullet body, whatever Bullet's own
    // activation state.
    return data->body && !kinematic && !data->body->isActive();
}

} // namespace engine
