/*
 * Checks the following agent's own arithmetic: the observation vector, the training rewards and
 * the score that fades for guide points visited repeatedly. The tests write the agent's fields by
 * hand, call one method and compare the result with a table, so each expected number can be worked
 * out from its row. Reward tests switch training mode on for both the agent group and the agent,
 * and clear the reward left by the setup before measuring.
 */
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "engine/math/Quaternion.h"
#include "races/ml/AIInputProcessorML.h"
#include "races/ml/ScriptedFollower.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "tests/races/ml/MLFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

using engine::Vector3;
using Vexa::MLSphereAgentVXFollowRaceV1;

namespace {

// Collects one observation into a buffer prefilled with -99, a value that none of the tests
// expect, so an entry the agent fails to write shows up. The count check catches a vector that is
// too short.
std::array<float, 22> Observe(MLSphereAgentVXFollowRaceV1& agent) {
    std::array<float, 22> values;
    values.fill(-99.0f);
    engine::ml::VectorSensor sensor(values);
    agent.CollectObservations(sensor);
    EXPECT_EQ(sensor.Count(), 22);
    return values;
}

} // namespace

TEST(FollowAgent, ObservationHoldsTheTwentyTwoValuesInOrder) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
    f.Ready();
    Vexa::VexaTarget* ball = agent->vexaTarget.Get();
    ball->velocityMagnitude = 15.0f;
    ball->velocity = {1.0f, 2.0f, 3.0f};
    ball->angularVelocity = {4.0f, 5.0f, 6.0f};
    ball->rotation = engine::Quaternion(0.0f, 0.0f, 0.0f, 2.0f); // not unit: observed normalised
    ball->heading = {0.0f, 0.0f, 2.0f};
    agent->closeToPlayerScore01 = 0.75f;
    agent->aheadOfPlayer01 = 0.4f;
    agent->nextGuideIsOnGround = false;
    agent->nextGuidePosition = {3.0f, 0.5f, 4.0f};
    agent->directionToNextGuide = {3.0f, 0.0f, 4.0f};
    agent->nextGuideDirection = {0.0f, 0.0f, 1.0f};

    // Several entries are scaled or normalised on the way: speed 15 is observed as 0.5, the guide
    // direction (3, 0, 4) as (0.6, 0, 0.8), and the rotation with w = 2 as w = 1. Velocity and
    // angular velocity pass through unchanged.
    const std::array<float, 22> expected = {0.75f, 0.5f, 1, 2,    3,    4, 5,    6,    0.0f, 0.4f, 0,
                                            0,     0,    1, 0.0f, 0.6f, 0, 0.8f, 0.8f, 0,    0,    1};
    const auto observed = Observe(*agent);
    for (int i = 0; i < 22; ++i) {
        EXPECT_FLOAT_EQ(observed[static_cast<size_t>(i)], expected[static_cast<size_t>(i)]) << "entry " << i;
    }

    // A degenerate rotation is observed as identity.
    ball->rotation = engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(Observe(*agent)[13], 1.0f);
}

TEST(FollowAgent, ObservationIsZeroWhileIdleFinishedOrWithoutGuide) {
    struct Case {
        const char* what;
        std::function<void(MLSphereAgentVXFollowRaceV1&)> set;
    };
    const Case cases[] = {
        {"before the first reset", [](auto&) {}},
        {"waiting for a training reset", [](auto& a) { a.Reset(), a.isResetting = true; }},
        {"finished", [](auto& a) { a.Reset(), a.didReachFinish = true; }},
        {"no guide point", [](auto& a) { a.Reset(), a.nextGuidePosition = Vector3::Zero(); }},
    };
    for (const Case& c : cases) {
        mltest::MLFixture f;
        MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
        agent->nextGuidePosition = {1.0f, 1.0f, 1.0f};
        agent->closeToPlayerScore01 = 0.5f;
        c.set(*agent);
        // Reset may change the guide point, so it is set again after the case's setup. Only the
        // case about a missing guide keeps its zero, and in the others the named state alone must
        // explain the zeros.
        if (std::string(c.what) != "no guide point") {
            agent->nextGuidePosition = {1.0f, 1.0f, 1.0f};
        }
        for (float v : Observe(*agent)) {
            EXPECT_EQ(v, 0.0f) << c.what;
        }
    }
}

TEST(FollowAgent, TrainingRewardsFollowTheTable) {
    struct Case {
        const char* what;
        bool following;
        float aheadZ; ///< grounded z of the agent minus the player's at the fall
        float expectedPenalty;
    };
    // A follower's penalty shrinks with its lead: -3 * (1 - lead / 25), with the ratio held
    // between 0 and 1. A lead of 12.5 gives -1.5, 25 or more gives 0, and level or behind gives
    // the full -3. An agent that does not follow loses a flat 2.
    const Case falls[] = {
        {"not following", false, 0.0f, -2.0f},      {"following, 25 ahead", true, 25.0f, 0.0f},
        {"following, 40 ahead", true, 40.0f, 0.0f}, {"following, level", true, 0.0f, -3.0f},
        {"following, behind", true, -10.0f, -3.0f}, {"following, 12.5 ahead", true, 12.5f, -1.5f},
    };
    for (const Case& c : falls) {
        mltest::MLFixture f;
        f.model->agentGroup.trainingMode = true;
        MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
        agent->trainingMode = true;
        agent->isFollowingPlayer = c.following;
        f.Ready();
        agent->SetReward(0.0f);
        // The lead is taken from the two positions stored at the last ground contact, so the place
        // where the ball is when the fall is noticed does not matter.
        agent->lastGroundedPosition = {0.0f, 0.5f, 10.0f + c.aheadZ};
        agent->playerPositionWhenLastGrounded = {0.0f, 0.5f, 10.0f};
        agent->vexaTarget->position.y = -1.5f;
        EXPECT_TRUE(agent->DidFall());
        EXPECT_NEAR(agent->GetCumulativeReward(), c.expectedPenalty, 1e-5f) << c.what;
        const auto stats = f.model->agentGroup.TakeStatistics();
        EXPECT_NEAR(stats.sums.at("Death Penalty sum"), c.expectedPenalty, 1e-5) << c.what;
        if (c.following) {
            // Both counters must be present after a fall, since at() throws on a missing key, and
            // exactly one of them is 1. A level fall counts as behind.
            EXPECT_EQ(stats.sums.at("Ahead Of Player on fall") + stats.sums.at("Behind Player On fall"), 1.0);
            EXPECT_EQ(stats.sums.at("Ahead Of Player on fall"), c.aheadZ > 0.0f ? 1.0 : 0.0) << c.what;
        } else {
            EXPECT_EQ(stats.sums.at("Deaths"), 1.0);
        }
        EXPECT_TRUE(agent->DidFall()); // still fallen: no second penalty
        EXPECT_NEAR(agent->GetCumulativeReward(), c.expectedPenalty, 1e-5f);
    }
}

TEST(FollowAgent, ProgressFollowAndFinishRewardsFollowTheTable) {
    // min(|move|^2, 1) x closeness x dot(moveDir, guideDir) x guide score, x closeness to the player when following.
    struct Case {
        const char* what;
        Vector3 move;
        bool following;
        float expected;
    };
    // Moving half a metre away gives 0.25 * 0.1 * -1 = -0.025, as the squared length is 0.25 and
    // the directions are opposite. The 3 m move has squared length 9, which is cut to 1.
    const Case cases[] = {
        {"1 m at the guide", {0, 0, 1}, false, 0.1f},
        {"half a metre away from it", {0, 0, -0.5f}, false, -0.025f},
        {"across it", {0.5f, 0, 0}, false, 0.0f},
        {"3 m at it: move capped at 1", {0, 0, 3}, false, 0.1f},
        {"following, half as close to the player", {0, 0, 1}, true, 0.05f},
    };
    for (const Case& c : cases) {
        mltest::MLFixture f;
        f.model->agentGroup.trainingMode = true;
        MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
        agent->trainingMode = true;
        f.Ready();
        agent->isFollowingPlayer = c.following;
        agent->move = c.move;
        // Only the direction counts: with its length of 3 left in, the first case would give 0.3
        // instead of 0.1.
        agent->directionToNextGuide = {0.0f, 0.0f, 3.0f};
        agent->guideCloseness = 0.1f;
        agent->closeToPlayerScore01 = 0.5f;
        agent->pathIndex = 0;
        agent->pointIndex = 5;
        agent->SetReward(0.0f);
        agent->AddProgressReward();
        EXPECT_NEAR(agent->GetCumulativeReward(), c.expected, 1e-6f) << c.what;
    }

    // A whole step while following adds the follow reward 0.5 x closeness and its statistic.
    mltest::MLFixture f;
    f.model->agentGroup.trainingMode = true;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
    agent->trainingMode = true;
    agent->isFollowingPlayer = true;
    f.Ready();
    // Called to drop the statistics gathered so far, so that the sum read below comes from the
    // single step.
    f.model->agentGroup.TakeStatistics();
    f.Step(1);
    const double follow = f.model->agentGroup.TakeStatistics().sums.at("Follow Reward");
    EXPECT_NEAR(follow, 0.5 * agent->closeToPlayerScore01, 1e-6);

    // The finish: 20 x closeness when following, the episode ends, and a second trigger is ignored.
    agent->SetReward(0.0f);
    agent->closeToPlayerScore01 = 0.25f;
    f.model->agentGroup.TakeEpisodeRewards();
    agent->OnFinish(nullptr);
    // The finish pays 20 * 0.25 = 5. It is the only entry because the running reward was set to
    // zero and the earlier episodes were taken out just before.
    EXPECT_EQ(f.model->agentGroup.TakeEpisodeRewards(), std::vector<float>{5.0f});
    EXPECT_TRUE(agent->DidReachFinish());
    EXPECT_TRUE(agent->isResetting);
    agent->OnFinish(nullptr);
    EXPECT_TRUE(f.model->agentGroup.TakeEpisodeRewards().empty());
}

TEST(FollowAgent, GuideScoreDropsAThirdForEachNewTurnToAPoint) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
    f.Ready();
    // Per step: score used for the reward, then the count is raised when the agent turns to the point anew.
    const std::pair<int, float> steps[] = {
        {5, 1.0f},        {5, 2.0f / 3.0f}, {5, 2.0f / 3.0f}, {6, 1.0f},        {5, 2.0f / 3.0f}, {5, 1.0f / 3.0f},
        {6, 2.0f / 3.0f}, {5, 1.0f / 3.0f}, {5, 0.0f},        {6, 1.0f / 3.0f}, {5, 0.0f},
    };
    int i = 0;
    for (const auto& [point, score] : steps) {
        EXPECT_NEAR(agent->ScoreForGuideIndex01(0, point), score, 1e-6f) << "step " << i++;
        agent->IncreaseGuideScore(0, point);
    }
    // The lookup accepts the end sentinel and path -1 and answers 0 for them. The progress reward
    // is multiplied by this score, so nothing is earned there.
    EXPECT_EQ(agent->ScoreForGuideIndex01(0, Vexa::MLEnvironmentControllerVXAbstract::PATH_END_INDEX), 0.0f);
    EXPECT_EQ(agent->ScoreForGuideIndex01(1, 0), 0.0f);
    EXPECT_EQ(agent->ScoreForGuideIndex01(-1, 0), 0.0f);
}
