/*
 * Turns mouse movement into camera poses. GetPose in the base asks for the position first and the
 * forward second, and the orbit cameras depend on that order because their forward looks from the
 * point the position call has just stored. The fly camera and the transform orbit read input
 * inside those two calls, so each GetPose advances them; the ball orbit reads it in Update and
 * only evaluates its angles there. Dispatch stays off until a provider has a starting view.
 */
#include "ball/MousePoseProviders.h"

#include "ball/VexaTarget.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"

#include <cfloat>
#include <cmath>

namespace DromelX {

using engine::Input;
using engine::Vector3;

void MousePoseProvider::Start() {
    // Derived Start methods call this one first and raise the flag afterwards; the other way
    // round, it would be cleared again.
    allowDispatch = false;
    cameraRig = GetGameObject();
    Input::SetCursorLockState(lockCursor ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
    Input::SetCursorVisible(!lockCursor);
}

Vector3 MousePoseProvider::GetValueFromAxis() const {
    return Vector3(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"), 0.0f);
}

Vexa::OrientedPoint MousePoseProvider::GetPose() {
    Vexa::OrientedPoint pose;
    pose.position = GetPosition();
    pose.rotation = engine::Quaternion::LookRotation(GetForward(), Vector3::Up());
    return pose;
}

namespace {

void AnglesFrom(const engine::Transform* t, float& x, float& y) {
    const Vector3 euler = t->GetEulerAngles();
    x = euler.x;
    y = euler.y;
}

} // namespace

void FreeLookPoseProvider::Start() {
    MousePoseProvider::Start();
    AnglesFrom(GetTransform(), xAngle, yAngle);
    allowDispatch = true;
}

void FreeLookPoseProvider::OnEnable() {
    // With an initial target the camera turns to it, and the angles are read back so that the next
    // mouse movement continues from this view instead of snapping to the old one.
    if (engine::Transform* look = intialTarget.Get()) {
        GetTransform()->LookAt(look->GetPosition(), Vector3::Up());
        AnglesFrom(GetTransform(), xAngle, yAngle);
    }
}

Vector3 FreeLookPoseProvider::GetPosition() {
    engine::Transform* rig = GetTransform();
    if (Input::GetKeyDown(engine::KeyCode::LeftShift)) {
        shiftIsDown = true;
    } else if (Input::GetKeyUp(engine::KeyCode::LeftShift)) {
        shiftIsDown = false;
    }
    const float speed =
        (shiftIsDown ? shiftPositionChangeSpeed : normalPositionChangeSpeed) * engine::Time::DeltaTime();
    // The step starts from the transform's own position and is only returned, so movement adds up
    // only when the pose is applied to this transform. Directions come from the transform too,
    // before GetForward takes in this call's mouse movement.
    Vector3 position = rig->GetPosition();
    if (Input::GetKey(engine::KeyCode::W)) {
        position = position + rig->Forward() * speed;
    }
    if (Input::GetKey(engine::KeyCode::S)) {
        position = position - rig->Forward() * speed;
    }
    if (Input::GetKey(engine::KeyCode::A)) {
        position = position - rig->Right() * speed;
    }
    if (Input::GetKey(engine::KeyCode::D)) {
        position = position + rig->Right() * speed;
    }
    return position;
}

Vector3 FreeLookPoseProvider::GetForward() {
    const Vector3 axis = GetValueFromAxis();
    // Euler angles come in [0, 360): a camera pitched up by 10 degrees reads 350 and clamps to looking down.
    xAngle = engine::Mathf::Clamp(xAngle - axis.y * lookSensitivityX, -89.0f, 89.0f);
    yAngle += axis.x * lookSensitivityY;
    return engine::Quaternion::Euler(xAngle, yAngle, 0.0f) * Vector3::Forward();
}

void MouseOrbitPoseProvider::Start() {
    MousePoseProvider::Start();
    internalTransform = engine::GameObject::Create("TransformRuntimeCreatedObject");
    // Without a target this passes null, which leaves dispatch off until SetTarget is called with
    // a real one.
    SetTarget(target.Get());
}

void MouseOrbitPoseProvider::OnEnable() {
    // The pivot exists only after Start, so an earlier enable does nothing here and Start does the
    // placing.
    if (internalTransform && target) {
        SetTarget(target.Get());
    }
}

// Puts the pivot behind the target, looking the same way: a target at the origin facing +z with
// distance 5 places it at (0, 0, -5). Null keeps the stored target and places the pivot again, but
// does not switch dispatch on.
void MouseOrbitPoseProvider::SetTarget(engine::Transform* newTarget) {
    if (newTarget) {
        target = newTarget;
    }
    engine::Transform* t = target.Get();
    engine::GameObject* pivot = internalTransform.Get();
    if (t && pivot) {
        pivot->GetTransform()->SetPosition(t->GetPosition() - t->Forward() * distance);
        pivot->GetTransform()->SetForward(t->Forward());
    }
    if (newTarget) {
        allowDispatch = true;
    }
}

Vector3 MouseOrbitPoseProvider::GetPosition() {
    engine::Transform* t = target.Get();
    engine::GameObject* pivot = internalTransform.Get();
    if (!t || !pivot) {
        return GetTransform()->GetPosition();
    }
    const Vector3 axis = GetValueFromAxis();
    engine::Transform* p = pivot->GetTransform();
    const Vector3 centre = t->GetPosition();
    const engine::Quaternion yaw = engine::Quaternion::AngleAxis(axis.x * lookSensitivityY, Vector3::Up());
    // Position and rotation get the same turn about the target, so the offset keeps its length and
    // the pivot keeps its view of the centre.
    p->SetPosition(centre + yaw * (p->GetPosition() - centre));
    p->SetRotation(yaw * p->GetRotation());
    // The right axis is read after the yaw has been applied; taken earlier, it would tilt the
    // pivot about the previous view's axis.
    const engine::Quaternion pitch = engine::Quaternion::AngleAxis(-(axis.y * lookSensitivityX), p->Right());
    p->SetPosition(centre + pitch * (p->GetPosition() - centre));
    p->SetRotation(pitch * p->GetRotation());
    return p->GetPosition();
}

Vector3 MouseOrbitPoseProvider::GetForward() {
    engine::Transform* t = target.Get();
    engine::GameObject* pivot = internalTransform.Get();
    if (!t || !pivot) {
        return GetTransform()->Forward();
    }
    // Aiming again with world up removes roll, and leaves the pivot with a level right axis for
    // the next pitch in GetPosition.
    pivot->GetTransform()->LookAt(t->GetPosition(), Vector3::Up());
    return pivot->GetTransform()->Forward();
}

} // namespace DromelX

namespace Vexa {

using engine::Vector3;

Vector3 VexaMouseOrbitPoseProvider::CartesianToSpherical(Vector3 v) {
    // A zero x would make 0/0 when z is zero too; the tiny value avoids that and still gives an
    // angle of a quarter turn for a non-zero z.
    const float x = v.x == 0.0f ? FLT_MIN : v.x;
    const float radius = v.Magnitude();
    float polar = std::atan(v.z / x);
    // atan covers only the half plane with positive x, so half a turn is added for the other. For
    // (-3, 0, 0) the polar angle becomes pi and is returned as -pi, from which
    // SphericalToCartesian gets x = -3 back.
    if (x < 0.0f) {
        polar += engine::Mathf::PI;
    }
    const float elevation = radius > 0.0f ? std::asin(v.y / radius) : 0.0f;
    return Vector3(radius, -elevation, -polar);
}

Vector3 VexaMouseOrbitPoseProvider::SphericalToCartesian(float radius, float elevation, float polar) {
    return Vector3(radius * std::cos(elevation) * std::cos(polar), -radius * std::sin(elevation),
                   -radius * std::cos(elevation) * std::sin(polar));
}

void VexaMouseOrbitPoseProvider::Start() {
    MousePoseProvider::Start();
    SetTarget(vexaTarget.Get());
}

void VexaMouseOrbitPoseProvider::OnEnable() {
    if (vexaTarget) {
        SetTarget(vexaTarget.Get());
    }
}

void VexaMouseOrbitPoseProvider::SetTarget(VexaTarget* newTarget) {
    if (newTarget) {
        vexaTarget = newTarget;
    }
    VexaTarget* t = vexaTarget.Get();
    if (!t) {
        return;
    }
    // A zero heading would leave the elevation undefined: orbit from straight behind along world forward then.
    Vector3 h = t->heading.Magnitude() > 1e-5f ? t->heading.Normalized() : Vector3::Forward();
    // The angles describe the offset from ball to camera, hence the minus. Heading (0, 0, 1) at
    // distance 5 gives (0, 0, -5), so xAngle is 0 and yAngle pi/2.
    const Vector3 spherical = CartesianToSpherical(-h * distance);
    xAngle = spherical.y;
    yAngle = spherical.z;
    orientedPoint.position = t->position - h * distance;
    orientedPoint.rotation = engine::Quaternion::LookRotation(h, Vector3::Up());
    if (newTarget) {
        allowDispatch = true;
    }
}

void VexaMouseOrbitPoseProvider::Update() {
    if (!allowDispatch) {
        return;
    }
    const Vector3 axis = GetValueFromAxis();
    yAngle += adjustmentFactor * axis.x * lookSensitivityY;
    // About 82 degrees either way, short of the poles, where the view would run parallel to world
    // up and the yaw lose its meaning. A negative xAngle puts the camera above the ball, so a
    // positive vertical axis raises it.
    const float limit = engine::Mathf::PI / 2.2f;
    xAngle = engine::Mathf::Clamp(xAngle - axis.y * lookSensitivityX * adjustmentFactor, -limit, limit);
}

Vector3 VexaMouseOrbitPoseProvider::GetPosition() {
    const Vector3 ball = vexaTarget ? vexaTarget->position : Vector3::Zero();
    orientedPoint.position = ball + SphericalToCartesian(distance, xAngle, yAngle);
    return orientedPoint.position;
}

Vector3 VexaMouseOrbitPoseProvider::GetForward() {
    const Vector3 ball = vexaTarget ? vexaTarget->position : Vector3::Zero();
    const Vector3 look = ball - orientedPoint.position;
    // With camera and ball at one point there is no direction to look in, so the last rotation is
    // kept.
    if (look.SqrMagnitude() > 0.0f) {
        orientedPoint.rotation = engine::Quaternion::LookRotation(look, Vector3::Up());
    }
    return orientedPoint.forward();
}

} // namespace Vexa
