/*
 * Drives two kinds of agent through the shared fixture and checks what they write to the ball and
 * the environment model. The earlier agent comes from a local helper and is fed actions or
 * distances directly; the results are read from its input source and its physical body. The mock
 * player runs beside a following agent, so its guide point, forced falls and finish show up in the
 * model. Agents are added before Ready, and stepping comes after it.
 */
#include "races/ml/MLSphereAgentVXFollowRace.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "races/ml/AIInputProcessorML.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/ml/VXMLLevelDataProvider.h"
#include "tests/races/ml/MLFixture.h"

#include <gtest/gtest.h>

#include <array>

using engine::Vector3;
using Vexa::GameConfig;
using Vexa::MLSphereAgentVXFollowRace;
using Vexa::MLSphereAgentVXFollowRaceV1;

namespace {

// Init with the old version has to come first, because the cast below expects the ball from
// AddFollowAgent to carry the earlier agent class and yields null otherwise. Both spawn points get
// slot 0, so start and respawn agree.
MLSphereAgentVXFollowRace* AddEarlierAgent(mltest::MLFixture& f, float handicap, float fuzzy) {
    f.model->Init(Vexa::VXMLEnvironmentModel::AgentVersion::old);
    f.model->AddRealPlayer(f.player);
    Vexa::VexaTarget* target = f.model->AddFollowAgent(handicap, fuzzy, nullptr);
    auto* agent = dynamic_cast<MLSphereAgentVXFollowRace*>(target->agent.Get());
    EXPECT_NE(agent, nullptr);
    const Vexa::OrientedPoint slot = f.provider->GetStartLocationForCompositeLevel(0);
    agent->SetStartSpawnPoint(slot);
    agent->SetCurrentSpawnPoint(slot);
    return agent;
}

} // namespace

TEST(EarlierAgent, WithoutFuzzTheActionsReachTheSourceUnchanged) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRace* agent = AddEarlierAgent(f, 0.5f, 0.0f);
    EXPECT_EQ(agent->handicap01, 0.5f);
    f.Ready();
    agent->vexaTarget->heading = {0.0f, 0.0f, 1.0f};
    const std::array<float, 2> actions = {0.25f, -0.5f};
    agent->OnActionReceived(actions);
    // Action 0 is forward and action 1 is right, each scaled by 200: 0.25 gives z = 50 and -0.5
    // gives x = -100. The level heading adds no height.
    EXPECT_EQ(agent->InputProcessorML->inputContainer, Vector3(-100.0f, 0.0f, 50.0f));
    // The guide point is the environment's answer, not shifted.
    f.Step(1);
    EXPECT_EQ(agent->nextGuidePosition.x, 0.0f);
}

TEST(EarlierAgent, HandicapEasesTheBallsLimitsAsItGetsAheadEverySixthStep) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRace* agent = AddEarlierAgent(f, 1.0f, 0.0f);
    f.Ready();
    Vexa::PhysicalOpponent* body = agent->vexaTarget->physicalOpponent.Get();
    const float t = GameConfig::TOPSPEED_MAX;
    const float h = GameConfig::HANDLING_MAX;
    agent->ReEvaluateHandlingBasedOnDistanceToPlayer(70.0f, true);
    EXPECT_FLOAT_EQ(body->topSpeed, 0.72f * t);
    EXPECT_FLOAT_EQ(body->maxTopSpeed, 0.6f * t);
    EXPECT_FLOAT_EQ(body->handling, 0.4f * h);
    // A negative distance puts the agent behind the player, where the limits return to their full
    // values.
    agent->ReEvaluateHandlingBasedOnDistanceToPlayer(-10.0f, true);
    EXPECT_FLOAT_EQ(body->topSpeed, t);
    EXPECT_FLOAT_EQ(body->handling, h);
    // Unforced: five calls only count, the sixth evaluates.
    for (int i = 0; i < 5; ++i) {
        agent->ReEvaluateHandlingBasedOnDistanceToPlayer(70.0f, false);
        EXPECT_FLOAT_EQ(body->topSpeed, t) << i;
    }
    agent->ReEvaluateHandlingBasedOnDistanceToPlayer(70.0f, false);
    EXPECT_FLOAT_EQ(body->topSpeed, 0.72f * t);
}

TEST(MockPlayer, PublishesItsGuideAsThePlayerAndFallsOnlyWhenItWantsMoreThanTheReset) {
    mltest::MLFixture f;
    f.model->Init(Vexa::VXMLEnvironmentModel::AgentVersion::v1);
    f.model->useRealPlayer = false; // the fixture's real player is replaced by the mock player
    Vexa::VexaTarget* mockBall = f.model->AddMockPlayerAgent(nullptr);
    ASSERT_NE(mockBall, nullptr);
    auto* mock = dynamic_cast<MLSphereAgentVXFollowRaceV1*>(mockBall->agent.Get());
    ASSERT_TRUE(mock->isMockAgent);
    mock->humanlikeBehaviour = false;
    const Vexa::OrientedPoint start = f.provider->GetStartLocationForCompositeLevel(4);
    mock->SetStartSpawnPoint(start);
    mock->SetCurrentSpawnPoint(start);
    MLSphereAgentVXFollowRaceV1* follower = f.AddAgent();
    f.Ready();
    EXPECT_EQ(mock->timesFallen, 1); // the reset's respawn counts
    f.Step(30);
    EXPECT_EQ(f.model->GetNextPlayerPosition(), f.model->nextPlayerPosition);
    EXPECT_EQ(f.model->GetNextPlayerPosition(), mock->nextGuidePosition);
    EXPECT_GT(follower->closeToPlayerScore01, 0.0f);
    EXPECT_EQ(mock->timesFallen, 1); // timesToFall 1: never forced

    // Two falls wanted, one due at once: the mock comes back at its spawn point immediately (no queue).
    mock->timesToFall = 2;
    // A threshold of 0 is already reached, and timesFallen 1 is still below timesToFall 2, so the
    // next step may force the fall.
    mock->zToFall = 0.0f;
    f.Step(1);
    EXPECT_EQ(mock->timesFallen, 2);
    EXPECT_NEAR(mockBall->position.z, start.position.z, 0.1f);
    // The respawn also moves the threshold to at least 5 past the spawn point; the 1e-3 only
    // absorbs rounding.
    EXPECT_GT(mock->zToFall, start.position.z + 5.0f - 1e-3f);

    mock->OnFinish(nullptr);
    // The largest finite float as z makes the finished player compare as ahead of an agent still
    // on the course.
    EXPECT_EQ(f.model->GetNextPlayerPosition().z, 3.4028235e38f);
    EXPECT_EQ(f.model->GetNextPlayerIndex(), Vexa::MLEnvironmentControllerVXAbstract::PATH_END_INDEX);
}
