/*
 * Gives a ball a body in the physics world and reports back what it touches. Each physics step
 * copies velocity, spin and position from the VexaTarget to the rigidbody, then writes the ground
 * or air state to the target. Collisions and tagged triggers are passed on as events, and a
 * respawn suppresses the next collision event.
 */
#include "ball/PhysicalGhost.h"

#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "core/utils/Utils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

using engine::Vector3;

PhysicalGhost* PhysicalGhost::Create(VexaTarget* vexaTarget, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create("[Ghost][PhysicalSphere] " + name);
    object->SetLayer(Layers::VexaSphereGhost());
    PhysicalGhost* ghost = object->AddComponent<PhysicalGhost>();
    ghost->vexaTarget = vexaTarget;
    engine::SphereCollider* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.5f);
    engine::Rigidbody* body = object->AddComponent<engine::Rigidbody>();
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    body->SetUseGravity(true);
    body->SetKinematic(false);
    body->SetMass(GameConfig::BALL_MASS);
    ghost->theCollider = sphere;
    ghost->rigidBody = body;
    // A null target is accepted: the ghost keeps its initial position and FixedUpdate does
    // nothing.
    if (vexaTarget) {
        object->GetTransform()->SetPosition(vexaTarget->position);
    }
    return ghost;
}

void PhysicalGhost::Respawned() {
    // The flag has no time limit; it waits for the next collision to begin, and OnCollisionEnter
    // uses it up.
    ignoreNextCollision = true;
    OnGhostRespawned.Invoke();
}

bool PhysicalGhost::IsGrounded() const {
    const engine::SphereCollider* sphere = theCollider.Get();
    const float radius = sphere ? sphere->GetRadius() : 0.5f;
    // For radius 0.5 the test sphere is 0.525, reaching 0.025 past the surface so that a ball just
    // resting on the ground is still found.
    return engine::Physics::CheckSphere(GetTransform()->GetPosition(), 1.05f * radius,
                                        static_cast<uint32_t>(Layers::Ground()));
}

void PhysicalGhost::FixedUpdate() {
    VexaTarget* target = vexaTarget.Get();
    engine::Rigidbody* body = rigidBody.Get();
    if (!target || !body) {
        return;
    }
    // The target is the authority: whatever gravity or contacts did to the body's velocity since
    // the last step is overwritten.
    body->SetVelocity(target->velocity);
    body->SetAngularVelocity(target->angularVelocity);
    body->MovePosition(target->position);

    isOnGround = IsGrounded();
    if (isOnGround) {
        target->stateAir = VexaTarget::StatesAir::GROUND;
        inAirFrameCount = 0;
        isInAir = false;
    } else {
        inAirFrameCount += 1;
    }
    // The air state begins only once the count exceeds the threshold, so short gaps in contact
    // leave the state at GROUND. With a threshold of 3, the fourth step off the ground would
    // switch it.
    if (inAirFrameCount > inAirFrameThreshold) {
        if (!isInAir) {
            // Take-off is assumed to go upward; the height comparison below can change this to
            // descending in the same step.
            inAirDirection = 1;
            target->stateAir = VexaTarget::StatesAir::AIR_ASCENDING;
        }
        isInAir = true;
    }
    const Vector3 position = GetTransform()->GetPosition();
    if (isInAir) {
        // Equal height counts as rising. Only the change from rising to falling writes a state
        // here.
        const int direction = position.y >= inAirPreviousPosition.y ? 1 : -1;
        if (inAirDirection >= 0 && direction == -1) {
            target->stateAir = VexaTarget::StatesAir::AIR_DESCENDING;
        }
        inAirDirection = direction;
    }
    // Stored on grounded steps too, so the first airborne comparison uses the height of the step
    // just before it.
    inAirPreviousPosition = position;
}

void PhysicalGhost::OnCollisionEnter(const engine::Collision& collision) {
    if (ignoreNextCollision) {
        ignoreNextCollision = false;
        return;
    }
    OnSphereCollision.Invoke(collision, rigidBody.Get());
}

void PhysicalGhost::OnCollisionStay(const engine::Collision& collision) {
    if (VexaTarget* target = vexaTarget.Get()) {
        const engine::GameObject* object = collision.gameObject;
        // The flag follows the object being touched: a layer in the moving-objects mask sets it,
        // while another layer or a missing object clears it.
        target->isOnMovingObject =
            object != nullptr && DromelX::Utils::IsInLayerMask(object->GetLayer(), Layers::MovingObjects());
    }
}

void PhysicalGhost::OnTriggerEnter(engine::Collider& other) {
    VexaTarget* target = vexaTarget.Get();
    engine::GameObject* object = other.GetGameObject();
    // At most one event is raised per trigger, and other tags are ignored. The target is passed on
    // as it is, even when null.
    if (object->CompareTag("Checkpoint")) {
        OnCheckpointTriggerEnter.Invoke(target, &other);
    } else if (object->CompareTag("Spawnpoint")) {
        OnSpawnpointTriggerEnter.Invoke(target, &other);
    } else if (object->CompareTag("Collectable")) {
        OnCollectableTriggerEnter.Invoke(target, &other);
    }
}

} // namespace Vexa
