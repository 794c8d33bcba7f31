#pragma once
// A headless world for the developer tools: physics, input on a 1280x720 screen, in-memory preferences, the
// gameplay rig on demand, and every process-wide switch the tools touch put back afterwards.

#include "tests/support/PhysicsFixture.h"

#include "engine/input/InputSystem.h"

namespace Vexa {
class Gameplay;
}

namespace playtesttest {

class PlaytestFixture {
public:
    PlaytestFixture();
    ~PlaytestFixture();

    void Step(int frames = 1) { physics.Step(frames); }
    /// The gameplay rig "Game" from its template, started.
    Vexa::Gameplay* Rig();

    vexatest::PhysicsFixture physics;
    engine::InputSystem input;
};

} // namespace playtesttest
