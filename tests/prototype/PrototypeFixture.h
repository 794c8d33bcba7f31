#pragma once
// A headless world with physics and input for the prototype's tests: a small "LEVEL" (a floor with its start and
// finish markers), the spawn point at its start, and the prototype's objects as its scene builds them.

#include "tests/support/PhysicsFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace Vexa::Prototype {
class BallBehaviour;
class Game;
class OrbitCamera;
} // namespace Vexa::Prototype

namespace prototest {

class PrototypeFixture {
public:
    /// In-memory preferences, a fresh input state, a 1280x720 screen without density.
    PrototypeFixture();
    ~PrototypeFixture();

    /// A "LEVEL" with a floor of that size (its top at y 0, running along +z from z -2) and the markers
    /// "Level Start" at the origin and "Level Finish" finishZ ahead; the spawn point waits at the start.
    engine::GameObject* BuildLevel(engine::Vector3 floorSize = {10, 1, 40}, float finishZ = 30.0f);
    /// The prototype's objects (the controller starts the "LEVEL" 0.2 s later by itself).
    void BuildRig();
    /// Level and rig, then frames until the ball is released and waits for its first move.
    void BuildAndStart();

    void Step(int frames = 1) { physics.Step(frames); }
    Vexa::Prototype::BallBehaviour& Ball();
    Vexa::Prototype::OrbitCamera& Camera();
    Vexa::Prototype::Game& Game();

    vexatest::PhysicsFixture physics;
    engine::InputSystem input;
};

} // namespace prototest
