#pragma once
// Physical extras beside the courses: timed power-ups that change the player's ball for a while, the power bomb
// the arena prototypes carry, the arena's goal trigger, and the bowling pins on finish platforms and checkpoints
// that report being knocked over.
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"

#include <vector>
#include <cstdint>

namespace engine {
class Collider;
class PhysicsMaterial;
class Rigidbody;
} // namespace engine

namespace Vexa {

class Checkpoint;

/// Base of the timed power-ups on the ball.
class PowerupBehaviour : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<PowerupBehaviour> Fields();
    /// Seconds.
    float duration = 0.0f;
    float remainingTime = 0.0f;
    bool inited = false;

    /// Must precede the power-up's start.
    void Init(float seconds);
    /// Throws std::logic_error "Please call Init first" when not initialised.
    void Start() override;
    void Update() override;
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
};

/// A bouncier ball while it lasts.
class BouncePowerup : public PowerupBehaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<BouncePowerup> Fields();
    float oldBounceValue = 0.0f;
    float bounciness = 1.0f;
    engine::PhysicsMaterial* physicsMaterial = nullptr;
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Pulls the ball onto the ground it touches or touched last, without slowing or speeding it along its path.
class MagnetPowerup : public PowerupBehaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<MagnetPowerup> Fields();
    engine::Rigidbody* rigidBody = nullptr;
    std::vector<engine::Vector3> previousHitPoints;
    /// Newtons.
    float magnetForce = 100.0f;
    /// Metres.
    float raycastRange = 0.75f;
    /// Ground contact points of this step (filled from the ball's collisions).
    std::vector<engine::Vector3> cachedContactPoints;

    void OnActivate() override {}
    void OnDeactivate() override {}
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionEnter(const engine::Collision& collision) override { OnCollisionStay(collision); }
};

/// The arena prototypes' bomb.
class PowerBomb : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<PowerBomb> Fields();
    enum class State : int32_t { Collectable = 0, Collected = 1, Kill = 2 };
    engine::GameObject* bomb = nullptr;
    engine::Collider* collider = nullptr;
    engine::Ref<engine::Transform> vexaTarget;
    State state = State::Collectable;

    bool isCollectable() const { return state == State::Collectable; }
    void SetCollectable();
    void SetCollected(engine::Transform* ball);
    void SetKilled(engine::Transform* ball);
    void Update() override;
};

/// The arena goal trigger.
class GoalCollider : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<GoalCollider> Fields();
    static inline engine::Event<engine::Vector3> OnGoal;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A pin that reports being knocked over (moved over 1 unit or tilted over 20 degrees).
class BowlingPin : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<BowlingPin> Fields();
    static inline engine::Event<Checkpoint*> OnActivated;
    Checkpoint* checkpoint = nullptr;
    bool isActivated = false;
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;

    engine::Rigidbody* theRigidbody();
    void ResetRigidbody();
    /// Notes the authored local pose as the standing one.
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Rigidbody* _theRigidbody = nullptr;
};

} // namespace Vexa
