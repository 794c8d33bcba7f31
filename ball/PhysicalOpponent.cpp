/*
 * Builds an AI-steered ball and keeps its target record in step with the transform. Create wires
 * target, collider and rigid body together and leaves the ball switched off until SetActive turns
 * it on. From then on the base class's physics step pulls steering through ConsumeSteering, while
 * Update copies the pose and measures how far the ball has dropped since it became airborne.
 * Trigger volumes are sorted by tag into events.
 */
#include "ball/PhysicalOpponent.h"

#include "ball/OpponentInputSource.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Vexa {

using engine::Vector3;

// The target is assigned before Init so that Init need not search for one, and SetActive(false)
// comes last because it works on the collider and body references that Init fills in.
PhysicalOpponent* PhysicalOpponent::Create(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create("[PhysicalOpponent] " + name);
    VexaTarget* target = object->AddComponent<VexaTarget>();
    PhysicalOpponent* opponent = object->AddComponent<PhysicalOpponent>();
    opponent->vexaTarget = target;
    engine::SphereCollider* sphere = object->GetOrAddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.5f);
    engine::Rigidbody* body = object->GetOrAddComponent<engine::Rigidbody>();
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    body->SetUseGravity(true);
    body->SetKinematic(false);
    body->SetMass(GameConfig::BALL_MASS);
    opponent->Init();
    target->physicalOpponent = opponent;
    opponent->SetActive(false);
    return opponent;
}

void PhysicalOpponent::SetActive(bool active) {
    PhysicalSphereBody::SetActive(active);
    if (engine::SphereCollider* sphere = theCollider.Get()) {
        sphere->SetEnabled(active);
    }
}

void PhysicalOpponent::Reset() {
    DiscardPendingSteering();
    if (inputProcessor) {
        inputProcessor->Reset();
    }
    ResetCommon();
}

// Without a source the zero vector makes the base HandleInput return before any force is applied.
Vector3 PhysicalOpponent::ConsumeSteering() {
    return inputProcessor ? inputProcessor->ConsumeVexaInput() : Vector3::Zero();
}

void PhysicalOpponent::DiscardPendingSteering() {
    if (inputProcessor) {
        inputProcessor->ConsumeVexaInput();
    }
}

void PhysicalOpponent::RaiseCollision(const engine::Collision& collision) {
    OnSphereCollision.Invoke(this, collision, rigidBody.Get());
}

void PhysicalOpponent::Update() {
    if (!isActive) {
        return;
    }
    VexaTarget* target = vexaTarget.Get();
    if (!target) {
        return;
    }
    target->position = GetTransform()->GetPosition();
    target->rotation = GetTransform()->GetRotation();
    if (target->stateAir == VexaTarget::StatesAir::GROUND) {
        startFallYSet = false;
        return;
    }
    // The first airborne frame only records the height and fixes the allowance from the horizontal
    // speed at that moment. At 10 m/s it is 8 x 0.5 = 4 m, so death is raised after a drop of more
    // than 5 + 4 = 9 m; from 20 m/s up the limit is 13 m.
    if (!startFallYSet) {
        startFallYSet = true;
        startFallY = target->position.y;
        const float horizontal =
            std::sqrt(target->velocity.x * target->velocity.x + target->velocity.z * target->velocity.z);
        fallDistanceAdjust =
            maxAllowedFallDistanceAdjust * engine::Mathf::Clamp01(horizontal / speedForMaxAllowedFallDistanceAdjust);
        return;
    }
    if (startFallY - GetTransform()->GetPosition().y > allowedFallDistance + fallDistanceAdjust) {
        // Clearing the flag before the event makes the next airborne frame start a new
        // measurement, so one fall does not raise a death on every following frame.
        startFallYSet = false;
        OnSphereDeath.Invoke(this);
    }
}

void PhysicalOpponent::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* object = other.GetGameObject();
    if (object->CompareTag("Spawnpoint")) {
        OnSpawnpointTriggerEnter.Invoke(&other);
    } else if (object->CompareTag("Finish")) {
        if (engine::Rigidbody* body = rigidBody.Get()) {
            // 500 x velocity as a force over one 1/60 s step on 5 kg adds about 1.67 x the velocity.
            body->AddForce(body->GetVelocity() * 500.0f, engine::ForceMode::Force);
        }
        engine::Log::Info("[PhysicalSphere] Finish Reached");
        OnFinishTriggerEnter.Invoke(&other);
    } else if (object->CompareTag("Collectable")) {
        OnCollectableTriggerEnter.Invoke(&other);
    } else if (object->CompareTag("LevelKey")) {
        OnKeyTriggerEnter.Invoke(&other);
    } else if (object->CompareTag("PowerBomb")) {
        OnPowerBombReached.Invoke(this, &other);
    }
}

} // namespace Vexa
