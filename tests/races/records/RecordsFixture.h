#pragma once
// A headless world with physics for the run-record tests: a scripted ball whose target follows a path of the
// physics step, and the process-wide recorder and ghost player made fresh for each test.

#include "tests/support/PhysicsFixture.h"

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Vexa {
class GameRecordPlayer;
class GameRecorder;
class VexaTarget;
} // namespace Vexa

namespace recordstest {

/// Writes a target's position, spin and ground normal from a function of its own physics-step count.
class ScriptedBall : public engine::Behaviour {
public:
    std::function<engine::Vector3(int)> path;
    int step = 0;
    void FixedUpdate() override;
};

class RecordsFixture {
public:
    RecordsFixture();
    ~RecordsFixture();

    void Step(int frames = 1) { physics.Step(frames); }
    /// A ball whose target follows the path (position per step; spin (step, 0, 0); normal up).
    Vexa::VexaTarget* Ball(std::function<engine::Vector3(int)> path);

    vexatest::PhysicsFixture physics;
    Vexa::GameRecorder* recorder = nullptr;
    Vexa::GameRecordPlayer* player = nullptr;
};

} // namespace recordstest
