/*
 * Turns the player's input into motion of the ball and reports what the ball enters. The base
 * class's physics step calls HandleInput, which either lets the base apply swipe forces or steers
 * here from the D-pad value by rotating velocity, spin and heading and then pushing along the
 * heading. The ground and air variants share the same helpers and differ in their tables. Both
 * depend on the ground state and speeds that the base refreshes earlier in the same step.
 */
#include "ball/PhysicalSphere.h"

#include "ball/GameInputProcessor.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

void PhysicalSphere::OnEnable() {
    forcesCounterGround = 0;
    torqueCounterGround = 0;
    forcesCounterAir = 0;
    torqueCounterAir = 0;
}

void PhysicalSphere::Update() {
    if (!isActive) {
        return;
    }
    // Per frame, the transform's pose replaces the body pose that CopyIntoTarget stored in the
    // physics step; the velocities in the target stay as that step left them.
    if (VexaTarget* target = vexaTarget.Get()) {
        target->position = GetTransform()->GetPosition();
        target->rotation = GetTransform()->GetRotation();
    }
}

void PhysicalSphere::Reset() {
    DiscardPendingSteering();
    if (GameInputProcessor* processor = Processor()) {
        processor->tapPerformed = false;
    }
    ResetCommon();
}

GameInputProcessor* PhysicalSphere::Processor() {
    if (!inputProcessor) {
        // The rig's swipe processor, when the link did not come with the template.
        inputProcessor = GetTransform()->GetRoot()->GetGameObject()->GetComponentInChildren<GameInputProcessor>(true);
    }
    return inputProcessor.Get();
}

Vector3 PhysicalSphere::ConsumeSteering() {
    GameInputProcessor* processor = Processor();
    return processor ? processor->ConsumeVexaInput() : Vector3::Zero();
}

// Reading the steering also consumes it, so a read whose result is dropped is enough to clear it.
void PhysicalSphere::DiscardPendingSteering() {
    if (GameInputProcessor* processor = Processor()) {
        processor->ConsumeVexaInput();
    }
}

void PhysicalSphere::HandleInput() {
    // Type 1 takes the base path with consumed swipe vectors. The other types read the current
    // D-pad value, which is a held state and is applied again on every step while it is non-zero.
    if (GameConfig::INPUT_TYPE == 1) {
        PhysicalSphereBody::HandleInput();
        return;
    }
    if (!allowInput || autoBraking) {
        return;
    }
    GameInputProcessor* processor = Processor();
    const Vector2 input = processor ? processor->GetCurrentInput() : Vector2();
    if (!HaveDPadInput(input)) {
        return;
    }
    // At most one of these two acts, because the base clears isInAir whenever the ball is
    // grounded. In the first steps after losing the ground neither does, yet the input still
    // counts as the first touch.
    HandleDPadInputOnGround(input);
    HandleDPadInputInAir(input);
    CheckSphereFirstTouch();
}

bool PhysicalSphere::HaveDPadInput(Vector2 input) {
    return input.x > 0.00001f || input.x < -0.00001f || input.y > 0.00001f || input.y < -0.00001f;
}

// Heading turns together with the velocity so that DPadAccelerate, called next, pushes along the
// new direction. It turns even when the ball stands still, which lets the player aim before moving
// off.
void PhysicalSphere::SteerVelocity(float angle) {
    VexaTarget* target = vexaTarget.Get();
    const Vector3 axis = target ? target->groundNormal : Vector3::Up();
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(angle, axis);
    if (velocityMagnitude > 0.0001f && rigidBody) {
        rigidBody->SetVelocity(turn * rigidBody->GetVelocity());
    }
    heading = turn * heading;
}

void PhysicalSphere::SteerAngularVelocity(float angle) {
    VexaTarget* target = vexaTarget.Get();
    const Vector3 axis = target ? target->groundNormal : Vector3::Up();
    if (velocityMagnitude > 0.0001f && rigidBody) {
        rigidBody->SetAngularVelocity(engine::Quaternion::AngleAxis(angle, axis) * rigidBody->GetAngularVelocity());
    }
}

// Grip splits the push: that share acts as a force along the heading and the rest as a torque that
// spins the ball. With y = 1, a table value of 100, no attenuation and a grip of 0.75, the force
// is 75 and the torque 25. A negative y pushes against the heading.
void PhysicalSphere::DPadAccelerate(float y, float accelerationMin, float accelerationMax) {
    if (y == 0.0f || !rigidBody) {
        return;
    }
    const float k = Mathf::Clamp01(GetHandlingValue());
    const float grip = GetGripValue();
    const float b = Mathf::LerpUnclamped(accelerationMin, accelerationMax, k);
    const Vector3 force = heading * (y * b * GetForceAttenuator(relativeVelocityMagnitude));
    rigidBody->AddForce(force * grip, engine::ForceMode::Force);
    if (1.0f - grip > 0.0f) {
        rigidBody->AddTorque(Vector3::Cross(Vector3::Up(), force * (1.0f - grip)), engine::ForceMode::Force);
    }
}

void PhysicalSphere::HandleDPadInputOnGround(Vector2 input) {
    if (!isOnGround) {
        return;
    }
    const float k = Mathf::Clamp01(GetHandlingValue());
    // Steering weakens with speed relative to the carrier, down to half at 26 m/s and above. With
    // k = 0.5 the table gives 125 degrees per second; at 13 m/s, t = 0.5 lowers that to 93.75,
    // about 1.56 degrees in a 1/60 s step at full deflection.
    const float t = Mathf::Clamp01(relativeVelocityMagnitude / 26.0f);
    const float dt = engine::Time::FixedDeltaTime();
    const float x = GetSteerValue(input);
    if (x != 0.0f) {
        if (!isOnSlippery) {
            const float s = Mathf::LerpUnclamped(groundSteeringMin, groundSteeringMax, k);
            SteerVelocity(x * dt * Mathf::LerpUnclamped(s, s / 2.0f, t));
            const float a = Mathf::LerpUnclamped(groundSteeringAngularMin, groundSteeringAngularMax, k);
            SteerAngularVelocity(x * dt * Mathf::LerpUnclamped(a, a / 2.0f, t));
        } else {
            // On slippery ground the path turns at only 8 to 12 degrees per second while the spin
            // turns at 200 with no loss at speed, so the ball spins round long before its course
            // follows.
            const float s = Mathf::LerpUnclamped(slipperySteeringMin, slipperySteeringMax, k);
            SteerVelocity(x * dt * Mathf::LerpUnclamped(s, s / 2.0f, t));
            const float a = Mathf::LerpUnclamped(slipperySteeringAngularMin, slipperySteeringAngularMax, k);
            SteerAngularVelocity(x * dt * a);
        }
    }
    const float y = GetAccelerateDirectionValue(input);
    if (isOnSlippery) {
        DPadAccelerate(y, slipperyAccelerationMin, slipperyAccelerationMax);
    } else {
        DPadAccelerate(y, groundAccelerationMin, groundAccelerationMax);
    }
}

// Same scheme as on the ground with weaker tables; here too only the velocity turn is halved at
// speed, not the spin turn.
void PhysicalSphere::HandleDPadInputInAir(Vector2 input) {
    if (!isInAir) {
        return;
    }
    const float k = Mathf::Clamp01(GetHandlingValue());
    const float t = Mathf::Clamp01(relativeVelocityMagnitude / 26.0f);
    const float dt = engine::Time::FixedDeltaTime();
    const float x = GetSteerValue(input);
    if (x != 0.0f) {
        const float s = Mathf::LerpUnclamped(airSteeringMin, airSteeringMax, k);
        SteerVelocity(x * dt * Mathf::LerpUnclamped(s, s / 2.0f, t));
        const float a = Mathf::LerpUnclamped(airSteeringAngularMin, airSteeringAngularMax, k);
        SteerAngularVelocity(x * dt * a);
    }
    DPadAccelerate(GetAccelerateDirectionValue(input), airAccelerationMin, airAccelerationMax);
}

void PhysicalSphere::RaiseCollision(const engine::Collision& collision) {
    OnSphereCollision.Invoke(collision, rigidBody.Get());
}

// The tags are tested in order and the first match wins, so one entry raises at most one event;
// other tags are ignored.
void PhysicalSphere::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* object = other.GetGameObject();
    if (object->CompareTag("Spawnpoint")) {
        OnSpawnpointTriggerEnter.Invoke(&other);
    } else if (object->CompareTag("Finish")) {
        OnFinishTriggerEnter.Invoke(&other);
    } else if (object->CompareTag("Collectable")) {
        OnCollectableTriggerEnter.Invoke(&other);
    } else if (object->CompareTag("LevelKey")) {
        OnKeyTriggerEnter.Invoke(&other);
    } else if (object->CompareTag("BonusLevel")) {
        OnBonusLevelTriggerEnter.Invoke(&other);
    } else if (object->CompareTag("Start")) {
        engine::Log::Info("[PhysicalSphere] Start Reached");
        OnStartTriggerEnter.Invoke(&other);
    }
}

} // namespace Vexa
