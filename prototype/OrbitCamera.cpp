/*
 * Two sets of values drive the camera: the wanted ones and the current ones. LateUpdate works out
 * the wanted values and their rates, StepCurrentValues or UpdateCurrentValues carries the current
 * ones towards them, and PlaceCamera turns the result into the rig's transform. Ball events, view
 * switches and custom framings mostly just change flags, rates and wanted values, so their effect
 * shows at a later LateUpdate, whose later blocks override what earlier ones wrote. The string
 * customBehaviour picks the framing, and acceleration scales most rates so that a change of view
 * eases in.
 */
#include "prototype/OrbitCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "prototype/BallBehaviour.h"
#include "prototype/BallConfigParams.h"
#include "prototype/SpawnPointOld.h"

#include <algorithm>
#include <cmath>

namespace Vexa::Prototype {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

/// Angle between two directions in degrees; 0 when either is (almost) zero.
float AngleBetween(Vector3 a, Vector3 b) {
    // The product of lengths is tested first because the division below needs it. The clamp then
    // keeps a rounded cosine such as 1.0000001 from turning acos into NaN.
    const float lengths = a.Magnitude() * b.Magnitude();
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    return std::acos(Mathf::Clamp(Vector3::Dot(a, b) / lengths, -1.0f, 1.0f)) * Mathf::RAD2DEG;
}

Vector3 Flat(Vector3 v) {
    return Vector3(v.x, 0.0f, v.z);
}

/// The ball component on the camera's target, if any.
BallBehaviour* TargetBall(const engine::GameObject* target) {
    return target ? target->GetComponent<BallBehaviour>() : nullptr;
}

} // namespace

// The lookup is cached in instance and repeated on each call while that is empty, so a missing
// camera logs a warning every time it is asked for.
OrbitCamera* OrbitCamera::GetInstance() {
    if (!instance) {
        engine::GameObject* object = engine::GameObject::Find(OBJECT_NAME);
        parentObject = object;
        instance = object ? object->GetComponent<OrbitCamera>() : nullptr;
        if (!instance) {
            engine::Log::Warning("WTF : no instance found for OrbitCamera");
        }
    }
    return instance.Get();
}

float OrbitCamera::Yaw(Vector3 direction) {
    // AngleBetween is unsigned, 0 to 180, so the sign of x decides the side: (-1, 0, 0) measures
    // 90 and becomes 270. The angle is taken in 3D, so height in the direction skews it;
    // LateUpdate zeroes y before calling.
    const float angle = AngleBetween(Vector3::Forward(), direction);
    return direction.x < 0.0f ? 360.0f - angle : angle;
}

float OrbitCamera::ShakeAmplitude(float elapsed, float duration, float magnitude) {
    // p reaches 0 at three quarters of the duration and 1 at its end. For a 2 second shake, 1.0 s
    // gives p = -1 and full magnitude, 1.75 s gives p = 0.5 and half of it. ShakeRoutine calls
    // this only while elapsed is below duration, so the divisor is positive there.
    const float p = elapsed / duration * 4.0f - 3.0f;
    return p < 0.0f ? magnitude : magnitude * (1.0f - std::min(p, 1.0f));
}

float OrbitCamera::ClampAngle(float angle, float min, float max) {
    // A single turn is added or taken: -370 becomes -10, while 800 enters the clamp as 440.
    if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return Mathf::Clamp(angle, min, max);
}

float OrbitCamera::NormalizeAngle(float angle) {
    // fmod keeps the sign of its input, so -390 gives -30 and needs the extra turn to become 330.
    angle = std::fmod(angle, 360.0f);
    return angle < 0.0f ? angle + 360.0f : angle;
}

// Disabling the camera component also halts the follow, because LateUpdate returns early while it
// is off.
void OrbitCamera::Enable(bool enable) {
    if (engine::Camera* c = camera.Get()) {
        c->SetEnabled(enable);
    }
}

void OrbitCamera::Start() {
    if (engine::GameObject* t = target.Get()) {
        targetPosition = t->GetTransform()->GetPosition();
    }
    // Starting the current values at the wanted ones avoids a sweep from zero on the first frame.
    // currentHeight is not among them and eases from its own value.
    currentTargetPosition = targetPosition;
    currentAngleHorizontal = angleHorizontal;
    currentAngleVertical = angleVertical;
    currentDistance = distance;
    PlaceCamera();
    BallBehaviour::BallLiftOffEvent.Add(this, &OrbitCamera::OnBallLiftOff);
    BallBehaviour::BallLandedEvent.Add(this, &OrbitCamera::OnBallLanded);
    BallBehaviour::BallInAirPeakedEvent.Add(this, &OrbitCamera::OnBallInAirPeaked);
    BallBehaviour::BallResetEvent.Add(this, &OrbitCamera::OnBallReset);
    subscribed = true;
}

void OrbitCamera::OnDestroy() {
    // The events belong to the class BallBehaviour and can outlive this camera, so the handlers
    // must come off here. The flag covers a camera destroyed before its Start ran, which has
    // nothing to remove.
    if (subscribed) {
        BallBehaviour::BallLiftOffEvent.Remove(this, &OrbitCamera::OnBallLiftOff);
        BallBehaviour::BallLandedEvent.Remove(this, &OrbitCamera::OnBallLanded);
        BallBehaviour::BallInAirPeakedEvent.Remove(this, &OrbitCamera::OnBallInAirPeaked);
        BallBehaviour::BallResetEvent.Remove(this, &OrbitCamera::OnBallReset);
        subscribed = false;
    }
}

void OrbitCamera::PlaceCamera() {
    const Quaternion q = Quaternion::Euler(currentAngleVertical, currentAngleHorizontal, 0.0f);
    // The offset of 1 up and currentDistance back turns with the camera, while currentHeight is
    // added along world up. With both angles 0, distance 10, height 0 and the target at the
    // origin, the rig lands at (0, 1, -10).
    const Vector3 position =
        currentTargetPosition + q * Vector3(0.0f, 1.0f, -currentDistance) + Vector3::Up() * currentHeight;
    GetTransform()->SetPositionAndRotation(position, q);
    if (engine::Light* l = light.Get()) {
        // The light keeps a fixed pitch of 15 and takes over the camera's yaw, so it shines the
        // way the view faces.
        l->GetTransform()->SetRotation(Quaternion::Euler(15.0f, currentAngleHorizontal, 0.0f));
    }
}

void OrbitCamera::LateUpdate() {
    const engine::Camera* c = camera.Get();
    engine::GameObject* t = target.Get();
    if (!c || !c->IsEnabled() || freezed || !t) {
        return;
    }
    const BallBehaviour* ball = TargetBall(t);
    Vector3 v;
    // A framing without a customTarget, such as a gate opening after a reset, falls through both
    // branches: targetDirection and targetPosition keep their last values and the camera holds its
    // point instead of following the ball.
    if (customBehaviour.empty()) {
        v = ball ? ball->velocity : Vector3::Zero();
        targetDirection = horizontalFollow == CameraHorizontalFollowMode::fix
                              ? customTargetDirection
                              : (ball ? ball->heading.Normalized() : Vector3::Forward());
        targetPosition = t->GetTransform()->GetPosition();
    } else if (engine::GameObject* custom = customTarget.Get()) {
        targetDirection = custom->GetTransform()->Forward();
        targetPosition = custom->GetTransform()->GetPosition();
    }
    // The slope has to be measured before y is zeroed, since a flattened direction would read 90
    // whatever the hill. A heading 20 degrees uphill gives b = 70 and f = 20, which lowers the
    // pitch by 20.
    const float b = AngleBetween(Vector3::Up(), targetDirection);
    targetDirection.y = 0.0f;
    const float yaw = Yaw(targetDirection);
    const float e = v.Magnitude();
    // The heading's slope, degrees: positive uphill.
    const float f = Mathf::Clamp(90.0f - b, -60.0f, 90.0f);
    const float camDistance = BallConfigParams::camDistance;
    const float camAngleVertical = BallConfigParams::camAngleVertical;

    if (lateralView) {
        // The extra 80 degrees shows the ball almost from the side. This branch writes just the
        // wanted yaw and the time scale; pitch, distance and rates stay as SwitchToLateralView
        // left them unless a block below changes them.
        angleHorizontal = yaw + 80.0f;
        const float scale = engine::Time::TimeScale();
        // Real time is used because the time scale itself is being changed here. Each frame closes
        // 20% of the gap to 0.1, so 1.0 goes to 0.82 and then 0.676; past the limit 8% a frame
        // leads back to 1.
        if (engine::Time::RealtimeSinceStartup() - timeStart < timeLimit) {
            engine::Time::SetTimeScale(scale + (0.1f - scale) * 0.2f);
        } else {
            engine::Time::SetTimeScale(scale + (1.0f - scale) * 0.08f);
        }
    } else {
        angleHorizontal = yaw;
        angleVertical = lockVertical ? camAngleVertical : camAngleVertical - f;
        // At rest grow is 0.08 and its term 0.16, which the subtraction cancels to leave exactly
        // camDistance. At speed 6 the term is 1, so the camera stands 0.84 further back.
        const float grow = (e + 4.0f) * 0.02f;
        distance = grow * grow * 25.0f + camDistance - 0.16f;
        lerpFactorDistance = 4.0f;
        const float minimum = horizontalFollow == CameraHorizontalFollowMode::slow ? 0.2f : 0.0f;
        // Half the squared ground speed: speed 2 gives a rate of 2, and the cap of 5 is reached
        // near 3.2. A resting ball gives 0 in the normal and fix modes, which selects the
        // constant-rate turn in StepCurrentValues; slow mode stays at 0.2 or more.
        lerpFactorAngleHorizontal = Mathf::Clamp((v.x * v.x + v.z * v.z) * 0.5f, minimum, 5.0f);
        lerpFactorAngleVertical = std::min(e + 0.1f, 2.0f);
        // A ball still waiting in its initial state would otherwise get almost no rate, so the
        // camera is given a quick one to line up behind it.
        if (e < 0.01f && ball && ball->initState) {
            lerpFactorAngleHorizontal = 5.0f;
            lerpFactorAngleVertical = 5.0f;
        }
    }
    // Runs after the ground values so that it can replace them. On the way up the rates shrink
    // with vertical speed: 5 upward gives a distance rate of 3, and near the peak it approaches 0,
    // so the camera hangs. On the way down the same speed gives half the rate and the height
    // returns to 0.
    if (inAirView) {
        const float h = std::fabs(Mathf::Clamp(v.y, -10.0f, 10.0f));
        if (inAirViewAscending) {
            angleVertical = camAngleVertical;
            distance = e * 0.08f + camDistance * 1.5f;
            lerpFactorDistance = h / 10.0f * 6.0f;
            lerpFactorHeight = h / 10.0f;
        } else {
            height = 0.0f;
            angleVertical = camAngleVertical - 0.75f * f;
            distance = e * 0.08f + camDistance * 1.5f;
            lerpFactorDistance = h / 20.0f * 6.0f;
            lerpFactorHeight = h / 20.0f;
            lerpFactorAngleVertical = std::min(h * 0.7f, 2.0f);
        }
    }
    // Must come after the follow block above, which would overwrite the fixed distance.
    if (customBehaviour == "gateopen") {
        lerpFactorDistance = 6.0f;
        distance = customDistance;
    }
    if (customBehaviour == "ballreset") {
        if (engine::GameObject* custom = customTarget.Get()) {
            targetPosition = custom->GetTransform()->GetPosition();
        }
        angleHorizontal = customAngleHorizontal;
        angleVertical = customAngleVertical;
        distance = customDistance;
        // A rate of 100 fills the step's clamp once acceleration times frame time reaches 0.01, so
        // pitch and distance arrive in one frame. Yaw is still held to 5 degrees a frame.
        lerpFactorTargetPosition = 100.0f;
        lerpFactorAngleHorizontal = 100.0f;
        lerpFactorAngleVertical = 100.0f;
        lerpFactorDistance = 100.0f;
    }
    if (lerpUpdate) {
        StepCurrentValues();
    } else {
        UpdateCurrentValues();
    }
    // A one-shot request: it overrides whatever the step just did, then clears itself.
    if (instantToTarget) {
        UpdateCurrentValues();
        instantToTarget = false;
    }
    PlaceCamera();
}

void OrbitCamera::StepCurrentValues() {
    const float dt = engine::Time::DeltaTime();
    const float a = acceleration;
    // Shifts the current yaw by a full turn so the camera takes the short way. From 350 to a
    // wanted 10 it becomes -10, leaving a gap of 20 instead of -340. One shift is enough while the
    // two are less than 540 apart.
    if (std::fabs(currentAngleHorizontal - angleHorizontal) > 180.0f) {
        currentAngleHorizontal += angleHorizontal > currentAngleHorizontal ? 360.0f : -360.0f;
    }
    // Each rate becomes a share of the remaining gap, and limiting that share to 1 keeps a long
    // frame from overshooting.
    currentTargetPosition +=
        (targetPosition - currentTargetPosition) * Mathf::Clamp01(dt * lerpFactorTargetPosition * a);
    const float yawGap = angleHorizontal - currentAngleHorizontal;
    if (lerpFactorAngleHorizontal > 0.0f) {
        // At most 5 degrees a frame, so even the fastest framing swings rather than jumps.
        const float step = Mathf::Clamp01(a * dt * lerpFactorAngleHorizontal) * yawGap;
        currentAngleHorizontal += Mathf::Clamp(step, -5.0f, 5.0f);
    } else {
        const float gap = std::fabs(yawGap);
        // Above 30 degrees the turn runs at 30 degrees a second, below that it slows with the gap;
        // both formulas agree at 30. A gap of 90 with dt = 0.02 moves 0.6 degrees. acceleration
        // plays no part here, and a step that would reach or pass the goal is skipped.
        const float step = gap < 30.0f ? dt * yawGap : dt * 30.0f * Mathf::Sign(yawGap);
        if (gap > std::fabs(step)) {
            currentAngleHorizontal += step;
        }
    }
    currentAngleVertical += (angleVertical - currentAngleVertical) * Mathf::Clamp01(lerpFactorAngleVertical * dt * a);
    currentDistance += (distance - currentDistance) * Mathf::Clamp01(lerpFactorDistance * dt * a);
    currentHeight += (height - currentHeight) * Mathf::Clamp01(a * dt * lerpFactorHeight);
    // Outside "fly" this replaces the eased point from above, so the camera's focus sits on the
    // target without lag.
    if (customBehaviour != "fly") {
        currentTargetPosition = targetPosition;
    }
    // Raised after use, so a reset to 0 freezes the scaled values for one step and then brings
    // them to full rate over a second of game time.
    acceleration = std::min(acceleration + dt, 1.0f);
}

void OrbitCamera::UpdateCurrentValues() {
    currentTargetPosition = targetPosition;
    currentAngleHorizontal = angleHorizontal;
    currentAngleVertical = angleVertical;
    currentDistance = distance;
    currentHeight = height;
}

void OrbitCamera::OnBallLiftOff() {
    const engine::GameObject* t = target.Get();
    const engine::Rigidbody* body = t ? t->GetComponent<engine::Rigidbody>() : nullptr;
    // Needs an upward speed above 1, so a ball that merely rolls off an edge keeps the ground
    // view.
    if (!inAirView && body && body->GetVelocity().y > 1.0f) {
        SwitchToAirView();
    }
}

void OrbitCamera::SwitchToAirView() {
    if (lateralView || inAirView) {
        return;
    }
    const engine::GameObject* t = target.Get();
    const engine::Rigidbody* body = t ? t->GetComponent<engine::Rigidbody>() : nullptr;
    const float vy = body ? body->GetVelocity().y : 0.0f;
    // a is the vertical speed as a share of 12. Rising at 2 gives a height of -3, the floor of -5
    // is met from about 3.3, and a falling ball gives 0. LateUpdate leaves this height alone until
    // the peak is reported.
    const float a = Mathf::Clamp(vy, -12.0f, 12.0f) / 12.0f;
    distance = BallConfigParams::camDistance * (1.0f + 25.0f * a * a);
    angleVertical = BallConfigParams::camAngleVertical;
    lerpFactorHeight = 1.0f;
    height = Mathf::Clamp(-18.0f * a, -5.0f, 0.0f);
    inAirView = true;
    inAirViewAscending = true;
}

void OrbitCamera::OnBallInAirPeaked() {
    if (inAirView) {
        inAirViewAscending = false;
    }
}

void OrbitCamera::OnBallLanded() {
    if (inAirView) {
        EndAirView();
    }
}

void OrbitCamera::EndAirView() {
    inAirView = false;
    // The ground branch of LateUpdate never writes the height or its rate, so both have to be
    // restored here; the other values return by themselves.
    height = 0.0f;
    lerpFactorHeight = 1.0f;
}

void OrbitCamera::OnBallReset() {
    // A follow mode chosen by a view trigger does not survive a reset.
    horizontalFollow = CameraHorizontalFollowMode::normal;
}

void OrbitCamera::SwitchToLateralView() {
    const engine::GameObject* t = target.Get();
    const engine::Rigidbody* body = t ? t->GetComponent<engine::Rigidbody>() : nullptr;
    // k is the speed as a share of 18. A speed of 9 gives 0.5: 3 further back, 1.5 lower and 1.5
    // real seconds of slow motion. Without speed the limit is 0 and no slowdown begins.
    const float k = std::min(body ? body->GetVelocity().Magnitude() : 0.0f, 18.0f) / 18.0f;
    angleVertical = BallConfigParams::camAngleVertical;
    lerpFactorDistance = 18.0f;
    lerpFactorHeight = 6.0f;
    // A negative rate selects the constant-rate turn, so the swing to the side goes on although
    // acceleration starts at 0.
    lerpFactorAngleHorizontal = -1.0f;
    distance = 6.0f * k + BallConfigParams::camDistance;
    height = -3.0f * k;
    acceleration = 0.0f;
    timeStart = engine::Time::RealtimeSinceStartup();
    timeLimit = 3.0f * k;
    lateralView = true;
}

void OrbitCamera::EndLateralView() {
    lateralView = false;
    height = 0.0f;
}

void OrbitCamera::OnCameraViewTriggerEnter(CameraHorizontalFollowMode viewType, engine::GameObject* trigger) {
    horizontalFollow = viewType;
    if (viewType != CameraHorizontalFollowMode::fix || !trigger) {
        return;
    }
    customTargetDirection = trigger->GetTransform()->Forward();
    const engine::GameObject* t = target.Get();
    const Vector3 toBall =
        t ? t->GetTransform()->GetPosition() - trigger->GetTransform()->GetPosition() : Vector3::Zero();
    const float lengths = customTargetDirection.Magnitude() * toBall.Magnitude();
    // The direction must lead from the ball's side through the trigger, so entry works from either
    // end. With forward +z, a ball at z = -3 keeps it and one at +3 flips it. A ball exactly on
    // the trigger, or no target, flips it too.
    if (lengths < 1e-15f || AngleBetween(customTargetDirection, toBall) < 90.0f) {
        customTargetDirection = -customTargetDirection;
    }
}

void OrbitCamera::OnCameraViewTriggerExit(CameraHorizontalFollowMode, engine::GameObject*) {
    horizontalFollow = CameraHorizontalFollowMode::normal;
}

void OrbitCamera::CustomBehaviourWatchSpawnPoint() {
    inAirView = false;
    customBehaviour = "watchspawnpoint";
    engine::GameObject* spawn = SpawnPointOld::GetGameObject();
    customTarget = spawn;
    const Vector3 forward = spawn ? spawn->GetTransform()->Forward() : Vector3::Forward();
    customAngleHorizontal = Yaw(Flat(forward));
    customAngleVertical = BallConfigParams::camAngleVertical;
    customDistance = BallConfigParams::camDistance + 2.0f;
    targetPosition = spawn ? spawn->GetTransform()->GetPosition() : Vector3::Zero();
    angleHorizontal = customAngleHorizontal;
    angleVertical = customAngleVertical;
    distance = customDistance;
    height = 0.0f;
    // Snaps and places the rig at once, so the framing is in effect without waiting for
    // LateUpdate.
    UpdateCurrentValues();
    PlaceCamera();
}

void OrbitCamera::CustomBehaviourOnBallResetStart() {
    inAirView = false;
    customBehaviour = "ballreset";
    engine::GameObject* spawn = SpawnPointOld::GetGameObject();
    customTarget = spawn;
    customAngleHorizontal = Yaw(spawn ? spawn->GetTransform()->Forward() : Vector3::Forward());
    customAngleVertical = BallConfigParams::camAngleVertical;
    customDistance = BallConfigParams::camDistance + 2.0f;
    targetPosition = spawn ? spawn->GetTransform()->GetPosition() : Vector3::Zero();
    angleHorizontal = customAngleHorizontal;
    angleVertical = customAngleVertical;
    distance = customDistance;
    height = 0.0f;
    // The rig is not placed here; LateUpdate does that and writes the custom values again each
    // frame while "ballreset" lasts.
    UpdateCurrentValues();
}

void OrbitCamera::CustomBehaviourOnBallResetEnd() {
    // Guards against a late call, for example a delayed one, ending another framing that has begun
    // since.
    if (customBehaviour == "ballreset") {
        ResetCustomValues();
        acceleration = 0.0f;
    }
}

engine::Routine OrbitCamera::Delayed(float delay, void (OrbitCamera::*call)()) {
    co_await engine::WaitSeconds(delay);
    (this->*call)();
}

void OrbitCamera::CustomBehaviourOnBallResetStartDelayed(float delay) {
    StartRoutine(Delayed(delay, &OrbitCamera::CustomBehaviourOnBallResetStart));
}

void OrbitCamera::CustomBehaviourOnBallResetEndDelayed(float delay) {
    StartRoutine(Delayed(delay, &OrbitCamera::CustomBehaviourOnBallResetEnd));
}

void OrbitCamera::CustomBehaviourGateOpenStart(engine::GameObject* gate) {
    inAirView = false;
    customBehaviour = "gateopen";
    if (gate) {
        customAngleHorizontal = gate->GetTransform()->GetEulerAngles().y;
        const engine::GameObject* t = target.Get();
        const Vector3 ball = t ? t->GetTransform()->GetPosition() : Vector3::Zero();
        // Compares the gate's forward with the way from ball to gate. A gate at z = 10 facing +z
        // keeps its yaw for a ball at 4, and turns by 180 for a ball at 15.
        if (AngleBetween(gate->GetTransform()->Forward(), gate->GetTransform()->GetPosition() - ball) > 90.0f) {
            customAngleHorizontal += 180.0f;
        }
    }
    customAngleVertical = BallConfigParams::camAngleVertical;
    customDistance = 6.0f;
    acceleration = 0.3f;
    height = 0.0f;
    currentHeight = 0.0f;
    const engine::GameObject* t = target.Get();
    customBallInitPos = t ? t->GetTransform()->GetPosition() : Vector3::Zero();
}

void OrbitCamera::CustomBehaviourGateOpenEnd() {
    if (customBehaviour == "gateopen") {
        ResetCustomValues();
        acceleration = 0.0f;
    }
}

void OrbitCamera::ResetCustomValues() {
    customBehaviour.clear();
    customAngleHorizontal = 0.0f;
    customAngleVertical = 0.0f;
    customDistance = 0.0f;
    customHeight = 0.0f;
    // A leftover target would draw the next framing that sets none, such as "gateopen", to the
    // wrong place.
    customTarget.Reset();
    customTargetDirection = Vector3::Forward();
    customBallInitPos = Vector3::Zero();
}

void OrbitCamera::CustomBehaviourEndAll(float useAcceleration) {
    ResetCustomValues();
    // 0 eases back to the ball over a second, 1 returns at full rate.
    acceleration = useAcceleration;
}

void OrbitCamera::ApplyCustomValues() {
    const engine::GameObject* custom = customTarget.Get();
    currentTargetPosition = custom ? custom->GetTransform()->GetPosition() : targetPosition;
    currentAngleHorizontal = customAngleHorizontal;
    currentAngleVertical = customAngleVertical;
    currentDistance = customDistance;
    currentHeight = customHeight;
}

void OrbitCamera::OnGameFreeze() {
    freezed = true;
    // Clearing the flag makes a running ShakeRoutine leave its loop at its next check and centre
    // the camera.
    shaking = false;
}

void OrbitCamera::Shake(float shakeDuration, float shakeMagnitude) {
    if (shaking) {
        return;
    }
    shaking = true;
    StartRoutine(ShakeRoutine(shakeDuration, shakeMagnitude));
}

engine::Routine OrbitCamera::ShakeRoutine(float duration, float magnitude) {
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::DeltaTime();
        const engine::GameObject* t = target.Get();
        const BallBehaviour* ball = TargetBall(t);
        // The shake ends when its time is up, when the flag is cleared or when the ball is
        // airborne, so one requested in mid-air stops before its first offset.
        if (!(elapsed < duration && shaking && !(ball && ball->isAirborne))) {
            break;
        }
        const float amplitude = ShakeAmplitude(elapsed, duration, magnitude);
        if (engine::Camera* c = camera.Get()) {
            const float r1 = engine::Random::Value();
            const float r2 = engine::Random::Value();
            // Moves the camera inside its rig, so PlaceCamera can go on placing the rig without
            // erasing the shake. A random 0.75 becomes half the amplitude to the positive side.
            c->GetTransform()->SetLocalPosition(
                Vector3((2.0f * r1 - 1.0f) * amplitude, (2.0f * r2 - 1.0f) * amplitude, 0.0f));
        }
        co_await engine::NextFrame();
    }
    shaking = false;
    if (engine::Camera* c = camera.Get()) {
        c->GetTransform()->SetLocalPosition(Vector3::Zero());
    }
}

void OrbitCamera::SetForGameStart() {
    angleHorizontal = Yaw(targetDirection);
    currentAngleHorizontal = angleHorizontal;
    angleVertical = BallConfigParams::camAngleVertical;
    currentAngleVertical = angleVertical;
    // The view starts close to the ball, and with acceleration at 0 LateUpdate then eases it out
    // to the follow distance.
    distance = 1.5f;
    currentDistance = 1.5f;
    height = 0.0f;
    currentHeight = 0.0f;
    currentTargetPosition = targetPosition;
    acceleration = 0.0f;
    customBehaviour.clear();
}

void OrbitCamera::SetDefaultLerpFactors() {
    // LateUpdate rewrites the yaw, pitch and distance rates outside the lateral view; the position
    // and height rates set here last longer.
    lerpFactorTargetPosition = 6.0f;
    lerpFactorAngleHorizontal = 6.0f;
    lerpFactorAngleVertical = 6.0f;
    lerpFactorDistance = 6.0f;
    lerpFactorHeight = 6.0f;
}

engine::Routine OrbitCamera::RenderAtFrameEnd() {
    co_await engine::NextFrame();
    engine::Log::Info("RenderOnce");
}

void OrbitCamera::RenderOnce() {
    // The engine renders every enabled camera each frame; this only marks the moment in the log.
    StartRoutine(RenderAtFrameEnd());
}

} // namespace Vexa::Prototype
