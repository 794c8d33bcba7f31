#pragma once
// The physical side of a replayed ghost: a rigid body dragged along with the ghost's target every physics step so
// the physics engine reports what the ghost touches. It applies no forces; it gives the target its air state and
// raises class-wide events with the ghost's target.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Collider;
class SphereCollider;
} // namespace engine

namespace Vexa {

class VexaTarget;

/// Mirrors a ghost's record with a rigid body.
class PhysicalGhost : public engine::Behaviour {
public:
    using CheckpointTriggerEnterHandler = engine::Delegate<VexaTarget*, engine::Collider*>;
    using SpawnpointTriggerEnterHandler = engine::Delegate<VexaTarget*, engine::Collider*>;
    using CollectableTriggerEnterHandler = engine::Delegate<VexaTarget*, engine::Collider*>;
    using SphereCollisionHandler = engine::Delegate<const engine::Collision&, engine::Rigidbody*>;

    static inline engine::Event<VexaTarget*, engine::Collider*> OnCheckpointTriggerEnter;
    static inline engine::Event<VexaTarget*, engine::Collider*> OnSpawnpointTriggerEnter;
    static inline engine::Event<VexaTarget*, engine::Collider*> OnCollectableTriggerEnter;
    static inline engine::Event<const engine::Collision&, engine::Rigidbody*> OnSphereCollision;
    static inline engine::Event<> OnGhostRespawned;

    engine::Ref<engine::SphereCollider> theCollider;
    engine::Ref<VexaTarget> vexaTarget;
    engine::Ref<engine::Rigidbody> rigidBody;
    bool isOnGround = false;
    bool isInAir = false;
    int inAirDirection = 0;
    int inAirFrameThreshold = 5; ///< Steps without ground before the ghost counts as airborne.
    int inAirFrameCount = 0;
    engine::Vector3 inAirPreviousPosition;
    bool ignoreNextCollision = false;

    /// A ghost body "[Ghost][PhysicalSphere] " + name on the ghost layer, bound to the target.
    static PhysicalGhost* Create(VexaTarget* vexaTarget, const std::string& name);
    /// The record jumped (a respawn): the next contact is not reported.
    void Respawned();
    /// Some ground collider overlaps a sphere 1.05 x the collider's radius.
    bool IsGrounded() const;

    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Vexa
