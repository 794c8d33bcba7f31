#pragma once
// A headless race for the machine-learning tests: a straight floor along +z with one camera path over it, a
// finish trigger at its end, the environment made from its template, the real player's ball standing in as the
// reference player, and agents added on demand.
//
//     mltest::MLFixture f;
//     auto* agent = f.AddAgent();   // follow agent on start slot 0
//     f.Ready();                    // OnLevelLoaded + ActivateAgents(true)
//     f.Step(60);

#include "tests/support/PhysicsFixture.h"

#include "engine/math/Vector3.h"

#include <memory>

namespace Vexa {
class Level;
class MLSphereAgentVXFollowRaceV1;
class VXMLEnvironmentModel;
class VXMLLevelDataProvider;
class VexaTarget;
} // namespace Vexa

namespace mltest {

class MLFixture {
public:
    /// Length of the floor and the path along +z, metres; the finish trigger stands just past the path's end.
    static constexpr float COURSE_LENGTH = 60.0f;

    explicit MLFixture(bool withFinish = true);
    ~MLFixture();

    void Step(int frames = 1) { physics.Step(frames); }
    /// A follow agent (the template's), with start and current spawn point on grid slot `slot`.
    Vexa::MLSphereAgentVXFollowRaceV1* AddAgent(float handicap = 0.0f);
    /// OnLevelLoaded, then the balls are woken.
    void Ready();

    vexatest::PhysicsFixture physics;
    Vexa::Level* level = nullptr;
    Vexa::VexaTarget* player = nullptr;
    Vexa::VXMLEnvironmentModel* model = nullptr;
    std::shared_ptr<Vexa::VXMLLevelDataProvider> provider;
    int agents = 0;
};

} // namespace mltest
