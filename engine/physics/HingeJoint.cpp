/*
 * Stores a hinge's settings and reads its motion back from the Bullet constraint. Anchor, axis,
 * connected body and the collision flag go through MarkChanged, which invalidates the joint's
 * frames and tells the world its structure changed. Limits and motor settings are only stored
 * here, without that step. Angle and Velocity return 0 while there is no constraint.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <cmath>
#include <stdexcept>

namespace engine {

HingeJoint::HingeJoint() : data(std::make_unique<detail::HingeData>()) {}

HingeJoint::~HingeJoint() {
    detail::PhysicsWorldImpl::Leave(*this);
}

void HingeJoint::OnEnable() {
    detail::PhysicsWorldImpl::Join(*this);
}

void HingeJoint::OnDisable() {
    detail::PhysicsWorldImpl::Leave(*this);
}

void HingeJoint::MarkChanged() {
    data->dirty = true;
    // Both flags are set even while the joint is unregistered, so the change is not lost when
    // there is no world to notify.
    data->framesValid = false;
    if (data->registered) {
        if (auto* w = detail::PhysicsWorldImpl::CurrentImpl()) {
            w->MarkStructureDirty();
        }
    }
}

void HingeJoint::SetAnchor(Vector3 local) {
    if (!local.IsFinite()) {
        throw std::logic_error("[HingeJoint] anchor must be finite");
    }
    anchor = local;
    MarkChanged();
}

void HingeJoint::SetAxis(Vector3 local) {
    // The limit applies to the squared length, so axes shorter than about 1e-6 are refused; they
    // give no dependable direction to normalise. The axis is stored at the length given.
    if (!local.IsFinite() || local.SqrMagnitude() < 1e-12f) {
        throw std::logic_error("[HingeJoint] axis must be finite and not zero");
    }
    axis = local;
    MarkChanged();
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody = body;
    MarkChanged();
}

void HingeJoint::SetEnableCollision(bool value) {
    enableCollision = value;
    MarkChanged();
}

void HingeJoint::SetLimits(JointLimits value) {
    // NaN fails every comparison and would slip through the range tests, hence the finite checks.
    // Equal limits are accepted.
    if (!std::isfinite(value.min) || !std::isfinite(value.max) || value.min < -180.0f || value.max > 180.0f ||
        value.min > value.max) {
        throw std::logic_error("[HingeJoint] limits must satisfy -180 <= min <= max <= 180");
    }
    limits = value;
}

void HingeJoint::SetUseLimits(bool value) {
    useLimits = value;
}

void HingeJoint::SetMotor(JointMotor value) {
    // The target velocity may be negative, which drives the hinge the other way; only the force
    // has a sign restriction.
    if (!std::isfinite(value.targetVelocity) || !std::isfinite(value.force) || value.force < 0.0f) {
        throw std::logic_error("[HingeJoint] motor velocity must be finite and its force finite and not negative");
    }
    motor = value;
}

void HingeJoint::SetUseMotor(bool value) {
    useMotor = value;
}

float HingeJoint::Angle() const {
    if (data->registered) {
        if (auto* w = detail::PhysicsWorldImpl::CurrentImpl()) {
            w->Sync();
        }
    }
    if (!data->constraint) {
        return 0.0f;
    }
    float angle = detail::HINGE_SIGN * (data->constraint->getHingeAngle() - data->angleOffset);
    // Wraps the difference into -pi to pi, so a raw 350 degrees reads as -10. The result therefore
    // does not count full turns.
    angle = std::remainder(angle, 2.0f * Mathf::PI);
    return angle * Mathf::RAD2DEG;
}

float HingeJoint::Velocity() const {
    if (!data->constraint) {
        return 0.0f;
    }
    const btHingeConstraint& c = *data->constraint;
    // Bullet's hinge turns about the z axis of its frame, so column 2, rotated by body A, is the
    // hinge axis in world space.
    const btVector3 axisWorld =
        c.getRigidBodyA().getWorldTransform().getBasis() * c.getAFrame().getBasis().getColumn(2);
    btVector3 spin = c.getRigidBodyA().getAngularVelocity();
    spin -= c.getRigidBodyB().getAngularVelocity();
    // Measured against the joint's own axis, which points along the component's axis.
    const Vector3 componentAxis = (GetTransform()->GetRotation() * axis).Normalized();
    const float sign = axisWorld.dot(detail::ToBt(componentAxis)) >= 0 ? 1.0f : -1.0f;
    // The sign turns the result to the component's axis when Bullet's axis points against it. A
    // relative spin of 2 rad/s along the component's axis gives about 114.6 degrees per second.
    return sign * spin.dot(axisWorld) * Mathf::RAD2DEG;
}

} // namespace engine
