#pragma once
// A hinge holding the rigid body on its object to another body or to the world, turning about one axis, with
// optional angle limits and a motor. Add it to an object that has a Rigidbody; destroy it to release the body.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace engine {

template <class T> class FieldList;

class Rigidbody;

namespace detail {
struct HingeData;
class PhysicsWorldImpl;
} // namespace detail

/// Angle limits of a hinge, degrees, measured from the pose at the moment the joint was created.
struct JointLimits {
    /// Lower limit, degrees (>= -180).
    float min = 0.0f;
    /// Upper limit, degrees (<= 180, >= min).
    float max = 0.0f;

    static FieldList<JointLimits> Fields();
};

/// Motor of a hinge.
struct JointMotor {
    /// Spin the motor drives toward, degrees per second.
    float targetVelocity = 0.0f;
    /// Largest torque the motor applies, newton-metres.
    float force = 0.0f;
    /// When set the motor only speeds the hinge up toward the target and never brakes it.
    bool freeSpin = false;

    static FieldList<JointMotor> Fields();
};

/// A hinge joint.
class HingeJoint : public Behaviour {
public:
    HingeJoint();
    ~HingeJoint() override;

    /// Pivot in the object's local space, metres (default origin).
    Vector3 GetAnchor() const { return anchor; }
    void SetAnchor(Vector3 local);
    /// Hinge axis in the object's local space (default local right (1, 0, 0)); normalised on use.
    Vector3 GetAxis() const { return axis; }
    void SetAxis(Vector3 local);
    /// The body at the other end, or null for the world.
    Rigidbody* GetConnectedBody() const { return connectedBody; }
    void SetConnectedBody(Rigidbody* body);
    /// Whether the two joined bodies collide with each other (default false).
    bool GetEnableCollision() const { return enableCollision; }
    void SetEnableCollision(bool value);

    JointLimits GetLimits() const { return limits; }
    void SetLimits(JointLimits value);
    bool GetUseLimits() const { return useLimits; }
    void SetUseLimits(bool value);
    JointMotor GetMotor() const { return motor; }
    void SetMotor(JointMotor value);
    bool GetUseMotor() const { return useMotor; }
    void SetUseMotor(bool value);

    /// Current angle about the axis, degrees, from the pose at creation; positive in the axis's rotation sense
    /// (Quaternion::AngleAxis(+a, axis)).
    float Angle() const;
    /// Current spin about the axis, degrees per second.
    float Velocity() const;

    /// The Bullet side of this component: opaque outside engine/physics.
    std::unique_ptr<detail::HingeData> data;

    /// The stored settings; the connected body is a reference into the same template (or none).
    static FieldList<HingeJoint> Fields();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorldImpl;
    void MarkChanged();
    std::string CheckFields();
    Vector3 anchor;
    Vector3 axis{1.0f, 0.0f, 0.0f};
    Rigidbody* connectedBody = nullptr;
    bool enableCollision = false;
    JointLimits limits;
    bool useLimits = false;
    JointMotor motor;
    bool useMotor = false;
};

} // namespace engine
