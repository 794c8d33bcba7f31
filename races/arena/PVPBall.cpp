/*
 * Keeps the arena ball's start pose and puts the ball back there, whether the level resets or
 * LateUpdate finds that it has fallen too far. Awake publishes the ball through two static
 * pointers and OnDestroy withdraws them. Init must run before a reset, a pause or the fall check
 * can work, since it finds the components and records the pose they rely on.
 */
#include "races/arena/PVPBall.h"

#include "ball/BallLevelHooks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vexa {

void PVPBall::Awake() {
    LevelPart::Awake();
    instance = this;
    ArenaBall::instance = GetTransform();
}

void PVPBall::OnDestroy() {
    // Cleared only if it still points here, so a ball going away does not unregister a newer one.
    if (instance == this) {
        instance = nullptr;
    }
    if (ArenaBall::instance.Get() == GetTransform()) {
        ArenaBall::instance = nullptr;
    }
    LevelPart::OnDestroy();
}

void PVPBall::Init() {
    renderer = GetComponent<engine::Renderer>();
    collider = GetComponent<engine::Collider>();
    rigidbody = GetComponent<engine::Rigidbody>();
    if (rigidbody != nullptr) {
        rigidbody->SetDrag(BALL_DRAG);
        rigidbody->SetAngularDrag(BALL_DRAG);
    }
    // The ball must already stand at its start pose when Init runs.
    initialPosition = GetTransform()->GetPosition();
    initialRotation = GetTransform()->GetRotation();
}

void PVPBall::ResetAll() {
    GetTransform()->SetPosition(initialPosition);
    GetTransform()->SetRotation(initialRotation);
    if (renderer != nullptr) {
        renderer->SetEnabled(true);
    }
    if (collider != nullptr) {
        collider->SetEnabled(true);
    }
    if (rigidbody != nullptr) {
        // A freeze may have left the body kinematic, so this is lifted before the motion is
        // cleared.
        rigidbody->SetKinematic(false);
        rigidbody->SetPosition(initialPosition);
        rigidbody->SetRotation(initialRotation);
        rigidbody->SetVelocity(engine::Vector3::Zero());
        rigidbody->SetAngularVelocity(engine::Vector3::Zero());
        rigidbody->SetDetectCollisions(true);
    }
    dead = false;
}

void PVPBall::Freeze() {
    if (rigidbody == nullptr) {
        return;
    }
    // The motion is saved before it is zeroed. Each Freeze needs its Unfreeze, since a second
    // Freeze in a row would save zeros.
    freezedVelocity = rigidbody->GetVelocity();
    freezedAngularVelocity = rigidbody->GetAngularVelocity();
    rigidbody->SetVelocity(engine::Vector3::Zero());
    rigidbody->SetAngularVelocity(engine::Vector3::Zero());
    rigidbody->SetKinematic(true);
}

void PVPBall::Unfreeze() {
    if (rigidbody == nullptr) {
        return;
    }
    rigidbody->SetKinematic(false);
    rigidbody->SetVelocity(freezedVelocity);
    rigidbody->SetAngularVelocity(freezedAngularVelocity);
}

void PVPBall::OnLevelEnablePhysics(bool state) {
    if (collider != nullptr) {
        collider->SetEnabled(state);
    }
    if (rigidbody != nullptr) {
        rigidbody->SetKinematic(true);
    }
}

void PVPBall::OnLevelPause(bool state) {
    if (dead) {
        return;
    }
    state ? Freeze() : Unfreeze();
}

void PVPBall::LateUpdate() {
    if (dead) {
        return;
    }
    const engine::Vector3 position = GetTransform()->GetPosition();
    // From a start height of 1.2, the ball counts as fallen below y = -8.8.
    if (initialPosition.y - position.y > fallDistance) {
        // ResetAll follows the event, so a position that a listener gives the ball here is
        // overwritten.
        OnDie.Invoke(position);
        ResetAll();
    }
}

} // namespace Vexa
