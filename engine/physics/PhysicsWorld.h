#pragma once
// The physics world of the running application: a frame system whose fixed step advances the simulation by
// exactly that step (split into equal internal substeps no longer than MAX_SUBSTEP) and then calls the collision
// and trigger hooks of the components involved. Create one per application, register it with
// Application::AddSystem; it is PhysicsWorld::Current() while it lives. Colliders, bodies and joints enabled
// while no world exists join the next world created.

#include "engine/core/FrameSystem.h"

#include <memory>

namespace engine {

namespace detail {
class PhysicsWorldImpl;
} // namespace detail

/// The simulation behind every Rigidbody, Collider and HingeJoint.
class PhysicsWorld : public FrameSystem {
public:
    /// Longest internal substep, seconds. One library step per fixed step at time scale 1: the seam correction
    /// keeps balls on meshes without finer steps, and 300 boxes on a course cost half as much as at 1/120 s.
    static constexpr float MAX_SUBSTEP = 1.0f / 60.0f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The world created last and still alive, or null.
    static PhysicsWorld* Current();

    /// Advances the simulation by dt seconds (nothing for dt <= 0) and dispatches the callbacks.
    void OnFixedStep(float dt) override;
    /// Physics runs after the other systems' fixed work.
    int SystemOrder() const override { return 100; }

    /// Number of steps run so far.
    long long StepCount() const;

    /// The implementation (engine/physics internals only).
    detail::PhysicsWorldImpl& Impl() { return *impl; }

private:
    std::unique_ptr<detail::PhysicsWorldImpl> impl;
};

} // namespace engine
