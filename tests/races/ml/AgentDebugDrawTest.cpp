// The follow agent's debug drawing: nothing without the switches; with showDebug the guide marker, the marker over
// the agent and the step's lines; the reward bar and the speed bars sized and coloured by their values.

#include "races/ml/MLAgentDebug.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"

#include "ball/VexaTarget.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "tests/races/ml/MLFixture.h"

#include <gtest/gtest.h>

using engine::Vector3;
using Vexa::MLAgentDebug;
using Vexa::MLSphereAgentVXFollowRaceV1;

namespace {

// Checks the follow agent's debug drawing by reading back the scene objects it creates, either
// after stepping the fixture or after calling a drawing method directly. showDebug brings the
// guide marker, the cube over the agent, the lines and the reward bar; debugSpeed brings the three
// speed bars. The agent keeps a handle to each marker and line set, and the tests go through these
// handles to compare parent, scale, position and colour.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Without a renderer or material the result is black with zero alpha, so the colour check reports
// a mismatch instead of reading through null. The marker itself must exist.
engine::Color ColourOf(engine::GameObject* marker) {
    auto* renderer = marker->GetComponent<engine::MeshRenderer>();
    return renderer != nullptr && renderer->GetSharedMaterial() ? renderer->GetSharedMaterial()->GetColor()
                                                                : engine::Color(0, 0, 0, 0);
}

// Alpha is not compared, so a marker that differs only in transparency passes.
void ExpectColour(engine::Color actual, engine::Color expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
}

} // namespace

TEST(AgentDebugDraw, NothingIsDrawnWithTheSwitchesOff) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
    f.Ready();
    // Stepping covers what the agent draws on its own; the two direct calls after it cover the
    // bars, so both ways must respect the switches.
    f.Step(30);
    agent->DebugAdvanceReward(0.5f);
    agent->DebugSpeedBasedOnDistance(0.5f);
    EXPECT_FALSE(agent->nextGuideMarker);
    EXPECT_FALSE(agent->distanceToPlayerMarker);
    EXPECT_FALSE(agent->advancementScoreMarker);
    EXPECT_FALSE(agent->speedOnDistanceMarker);
    EXPECT_FALSE(agent->stepLines);
    EXPECT_FALSE(agent->observationLines);
    // Searches the scene by name as well, which would also find a marker that was created without
    // its handle being kept.
    EXPECT_EQ(engine::GameObject::Find("Guide Marker"), nullptr);
}

TEST(AgentDebugDraw, ShowDebugMarksTheGuidePointAndDrawsTheStepsDirections) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
    agent->showDebug = true;
    f.Ready();
    f.Step(40); // the agent is rolling toward its guide

    ASSERT_TRUE(agent->nextGuideMarker);
    engine::GameObject* guide = agent->nextGuideMarker.Get();
    EXPECT_EQ(guide->GetName(), "Guide Marker");
    EXPECT_EQ(guide->GetTransform()->GetParent(), f.model->GetTransform()); // under the environment
    // Compared with the guide point the agent holds after the last step, so a marker left at an
    // earlier guide would fail.
    ExpectNear(guide->GetTransform()->GetPosition(), agent->nextGuidePosition, "guide marker position");
    EXPECT_EQ(guide->GetComponent<engine::Collider>(), nullptr); // never touches a ball

    ASSERT_TRUE(agent->distanceToPlayerMarker);
    engine::Transform* cube = agent->distanceToPlayerMarker->GetTransform();
    EXPECT_EQ(cube->GetParent(), agent->GetTransform());
    // These are local coordinates: as a child of the agent, the cube follows it without being
    // placed anew in the world.
    ExpectNear(cube->GetLocalPosition(), Vector3(0.0f, 1.0f, 0.0f), "cube above the agent");
    ExpectNear(cube->GetLocalScale(), Vector3(0.1f, 0.1f, 0.1f), "cube scale");

    // Movement and direction to the guide each step; the observation's magenta pair and the path direction.
    ASSERT_TRUE(agent->stepLines);
    // Still two lines after 40 steps, so each step replaces the previous lines instead of adding
    // to them.
    EXPECT_EQ(agent->stepLines->Count(), 2);
    ASSERT_TRUE(agent->observationLines);
    // Two magenta lines and the path direction make three; a guide that is not on the ground
    // brings one more.
    EXPECT_EQ(agent->observationLines->Count(), agent->nextGuideIsOnGround ? 3 : 4);
}

TEST(AgentDebugDraw, RewardBarIsAsTallAsTheRewardAndColouredBySign) {
    struct Case {
        float reward;
        Vector3 scale;
        float height;
        engine::Color colour;
    };
    // A bar's centre lies at 3 plus half the reward: 3 + 0.6 / 2 = 3.3, and 3 - 0.4 / 2 = 2.8. A
    // negative reward keeps its sign in the scale, so that bar hangs down from 3. Zero is a case
    // of its own, with a fixed height of 0.1 and no width.
    const Case cases[] = {
        {0.6f, {0.1f, 0.6f, 0.1f}, 3.3f, MLAgentDebug::GREEN},
        {-0.4f, {0.1f, -0.4f, 0.1f}, 2.8f, MLAgentDebug::RED},
        {0.0f, {0.0f, 0.1f, 0.0f}, 3.0f, MLAgentDebug::YELLOW},
    };
    mltest::MLFixture f;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
    agent->showDebug = true;
    // One agent goes through all the cases, so size, position and colour must be set anew on each
    // call and nothing may remain from the previous reward.
    for (const Case& c : cases) {
        agent->DebugAdvanceReward(c.reward);
        ASSERT_TRUE(agent->advancementScoreMarker);
        engine::Transform* bar = agent->advancementScoreMarker->GetTransform();
        EXPECT_EQ(bar->GetParent(), agent->GetTransform());
        ExpectNear(bar->GetLocalScale(), c.scale, "reward bar scale");
        ExpectNear(bar->GetLocalPosition(), Vector3(0.0f, c.height, 0.0f), "reward bar position");
        ExpectColour(ColourOf(agent->advancementScoreMarker.Get()), c.colour, "reward bar colour");
    }
}

TEST(AgentDebugDraw, SpeedBarsShowTheLeashAndHumanlikeFactors) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
    agent->debugSpeed = true;
    agent->humanlikeSpeedFactor = 0.8f;
    // Only the leash factor is passed in. The humanlike factor is read from the agent, so it has
    // to be set before this call.
    agent->DebugSpeedBasedOnDistance(0.6f);
    ASSERT_TRUE(agent->speedOnDistanceMarker && agent->humanlikeSpeedMarker && agent->speedlegendMarker);
    // The legend has the full height of 1 and serves as the measure for the other two. The bars
    // stand side by side at x = 0.1, 0.2 and 0.3, and their centres of 3.5, 3.3 and 3.4 put all
    // three bases at height 3.
    ExpectNear(agent->speedlegendMarker->GetTransform()->GetLocalScale(), {0.1f, 1.0f, 0.1f}, "legend scale");
    ExpectNear(agent->speedlegendMarker->GetTransform()->GetLocalPosition(), {0.1f, 3.5f, 0.0f}, "legend position");
    ExpectNear(agent->speedOnDistanceMarker->GetTransform()->GetLocalScale(), {0.1f, 0.6f, 0.1f}, "leash scale");
    ExpectNear(agent->speedOnDistanceMarker->GetTransform()->GetLocalPosition(), {0.2f, 3.3f, 0.0f}, "leash position");
    ExpectColour(ColourOf(agent->speedOnDistanceMarker.Get()), MLAgentDebug::WAITING, "leash colour");
    ExpectNear(agent->humanlikeSpeedMarker->GetTransform()->GetLocalScale(), {0.1f, 0.8f, 0.1f}, "humanlike scale");
    ExpectNear(agent->humanlikeSpeedMarker->GetTransform()->GetLocalPosition(), {0.3f, 3.4f, 0.0f},
               "humanlike position");

    // A second call moves the same bars.
    engine::GameObject* leash = agent->speedOnDistanceMarker.Get();
    agent->DebugSpeedBasedOnDistance(1.0f);
    // The same object must come back; a new bar on each call would pile up over the agent.
    EXPECT_EQ(agent->speedOnDistanceMarker.Get(), leash);
    // Going from 0.6 to 1 lifts the centre from 3.3 to 3.5, while the base stays at 3.
    ExpectNear(leash->GetTransform()->GetLocalPosition(), {0.2f, 3.5f, 0.0f}, "leash at factor 1");
}
