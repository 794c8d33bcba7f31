#pragma once
// A headless world with physics and input for the ball's tests: floors on the game's layers, a bare player ball
// (target and body, no rig), the full gameplay rig from its template, and the screen the swipe scaling reads.

#include "tests/support/PhysicsFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace Vexa {
class Gameplay;
class PhysicalSphere;
} // namespace Vexa

namespace balltest {

class BallFixture {
public:
    /// Physics, an input system on a fresh input state, a 1280x720 screen at 0 dpi, in-memory preferences.
    BallFixture();
    ~BallFixture();

    void Step(int frames = 1) { physics.Step(frames); }
    /// A static box on the layer (Terrain Static unless given), metres.
    engine::GameObject* Floor(engine::Vector3 position, engine::Vector3 size, int layer = -1);
    /// A player ball body with its target at the position, active and interactable.
    Vexa::PhysicalSphere* Ball(engine::Vector3 position);
    /// The gameplay rig made from "Prefabs/Game", started (one frame run).
    Vexa::Gameplay* Rig();
    /// Sets the screen both the input and the cameras use.
    static void SetScreen(int width, int height, float dpi);

    vexatest::PhysicsFixture physics;
    engine::InputSystem input;
};

} // namespace balltest
