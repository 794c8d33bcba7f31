#pragma once
// The body of the player's ball: the shared force model (PhysicalSphereBody) fed by the rig's swipe processor,
// or by the D-pad button value with the button input types, and the sorting of the trigger volumes it enters
// into one event per kind, which Gameplay relays to the game states.

#include "ball/PhysicalSphereBody.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class Collider;
}

namespace Vexa {

class GameInputProcessor;

/// The player ball's body.
class PhysicalSphere : public PhysicalSphereBody {
public:
    using SphereFirstTouchHandler = engine::Delegate<>;
    using FinishTriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using StartTriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using CheckpointV2TriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using CheckpointTriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using SpawnpointTriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using KeyTriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using CollectableTriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using TutorialTriggerEnterHandler = engine::Delegate<engine::Collider*>;
    using SphereCollisionHandler = engine::Delegate<const engine::Collision&, engine::Rigidbody*>;

    /// Storage inspected in the editor; nothing fills it.
    struct Container {
        std::vector<engine::Vector3> storage;
        std::vector<engine::Vector3> _shadowStorage;
        void OnBeforeSerialize() { _shadowStorage = storage; }
        void OnAfterDeserialize() { storage = _shadowStorage; }
    };

    engine::Ref<GameInputProcessor> inputProcessor; ///< The rig's swipe processor.

    engine::Event<> OnSphereFirstTouch;
    engine::Event<engine::Collider*> OnFinishTriggerEnter;
    engine::Event<engine::Collider*> OnStartTriggerEnter;
    engine::Event<engine::Collider*> OnCheckpointV2TriggerEnter;
    engine::Event<engine::Collider*> OnCheckpointTriggerEnter;
    engine::Event<engine::Collider*> OnSpawnpointTriggerEnter;
    engine::Event<engine::Collider*> OnKeyTriggerEnter;
    engine::Event<engine::Collider*> OnCollectableTriggerEnter;
    engine::Event<engine::Collider*> OnTutorialTriggerEnter;
    engine::Event<const engine::Collision&, engine::Rigidbody*> OnSphereCollision;
    engine::Event<engine::Collider*> OnBonusLevelTriggerEnter;
    /// Arena bombs: subscribed to by the arena, raised by no trigger of the player's ball.
    static inline engine::Event<engine::Collider*> OnPowerBombReached;

    int forcesCounterGround = 0;
    int torqueCounterGround = 0;
    int forcesCounterAir = 0;
    int torqueCounterAir = 0;
    Container _forcesGround, _torqueGround, _forcesAir, _torqueAir;

    // Button steering tables: accelerations are forces (newtons), steering values degrees per second.
    float groundAccelerationMin = 80.0f, groundAccelerationMax = 120.0f;
    float groundSteeringMin = 100.0f, groundSteeringMax = 150.0f;
    float groundSteeringAngularMin = 120.0f, groundSteeringAngularMax = 200.0f;
    float slipperyAccelerationMin = 80.0f, slipperyAccelerationMax = 120.0f;
    float slipperySteeringMin = 8.0f, slipperySteeringMax = 12.0f;
    float slipperySteeringAngularMin = 200.0f, slipperySteeringAngularMax = 200.0f;
    float airAccelerationMin = 10.0f, airAccelerationMax = 20.0f;
    float airSteeringMin = 20.0f, airSteeringMax = 40.0f;
    float airSteeringAngularMin = 25.0f, airSteeringAngularMax = 50.0f;

    /// Discards input, clears the tap flag, then the shared reset (contacts, ground, untouched, no brake).
    void Reset();

    /// Either component outside +-0.00001.
    static bool HaveDPadInput(engine::Vector2 input);
    static float GetSteerValue(engine::Vector2 input) { return input.x; }
    static float GetAccelerateDirectionValue(engine::Vector2 input) { return input.y; }
    /// Button steering and acceleration on the ground.
    void HandleDPadInputOnGround(engine::Vector2 input);
    /// Button steering and acceleration in the air.
    void HandleDPadInputInAir(engine::Vector2 input);
    /// Turns velocity (when moving) and heading about the ground normal, degrees.
    void SteerVelocity(float angle);
    /// Turns the spin about the ground normal when moving, degrees.
    void SteerAngularVelocity(float angle);

    /// The swipe processor (found in the rig when not linked).
    GameInputProcessor* Processor();

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Vector3 ConsumeSteering() override;
    void DiscardPendingSteering() override;
    void HandleInput() override;
    void RaiseFirstTouch() override { OnSphereFirstTouch.Invoke(); }
    void RaiseCollision(const engine::Collision& collision) override;
    void OnGroundForceApplied() override { ++forcesCounterGround; }
    void OnGroundTorqueApplied() override { ++torqueCounterGround; }
    void OnAirForceApplied() override {
        ++forcesCounterAir;
        ++torqueCounterAir;
    }

private:
    void DPadAccelerate(float y, float accelerationMin, float accelerationMax);
};

} // namespace Vexa
