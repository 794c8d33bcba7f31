#pragma once
// The body of a ball the game steers itself (race and arena opponents, agents' balls, developer opponents): the
// player's force model fed by an AI steering source, its own fall watch, a finish push, and static collision,
// death and bomb events that carry the opponent, so one handler serves all of them.

#include "ball/PhysicalSphereBody.h"
#include "engine/core/Event.h"

#include <string>

namespace engine {
class Collider;
}

namespace Vexa {

class OpponentInputSource;
class VisualSphereBaseController;

/// An opponent ball's body.
class PhysicalOpponent : public PhysicalSphereBody {
public:
    using SphereFirstTouchHandler = engine::Delegate<>;
    using FinishTriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using CheckpointV2TriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using CheckpointTriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using SpawnpointTriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using KeyTriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using CollectableTriggerEnterHandler = engine::Delegate<engine::Collider*>;

    engine::Ref<VisualSphereBaseController> visualSphere; ///< The opponent's view controller.
    OpponentInputSource* inputProcessor = nullptr;        ///< Set by the creating mode; not owned.

    float allowedFallDistance = 5.0f;                   ///< Metres.
    float maxAllowedFallDistanceAdjust = 8.0f;          ///< Metres.
    float speedForMaxAllowedFallDistanceAdjust = 20.0f; ///< m/s.
    float startFallY = 0.0f;
    float fallDistanceAdjust = 0.0f;
    bool startFallYSet = false;

    engine::Event<> OnSphereFirstTouch;
    engine::Event<engine::Collider*> OnFinishTriggerEnter;
    engine::Event<engine::Collider*> OnCheckpointV2TriggerEnter;
    engine::Event<engine::Collider*> OnCheckpointTriggerEnter;
    engine::Event<engine::Collider*> OnSpawnpointTriggerEnter;
    engine::Event<engine::Collider*> OnKeyTriggerEnter;
    engine::Event<engine::Collider*> OnCollectableTriggerEnter;
    static inline engine::Event<PhysicalOpponent*> OnSphereDeath;
    static inline engine::Event<PhysicalOpponent*, const engine::Collision&, engine::Rigidbody*> OnSphereCollision;
    static inline engine::Event<PhysicalOpponent*, engine::Collider*> OnPowerBombReached;

    /// A new inactive opponent "[PhysicalOpponent] " + name with its own target, collider and body.
    static PhysicalOpponent* Create(const std::string& name);

    /// Also switches the collider: an inactive opponent neither collides nor triggers.
    void SetActive(bool active) override;
    /// Discards the source's pending steering and resets the source, then the shared reset.
    void Reset();

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Vector3 ConsumeSteering() override;
    void DiscardPendingSteering() override;
    void RaiseFirstTouch() override { OnSphereFirstTouch.Invoke(); }
    void RaiseCollision(const engine::Collision& collision) override;
};

} // namespace Vexa
