/*
 * Exercises the environment model and the parts it joins: respawn queue, reset requests, guide
 * points, start slots, input sources, course choice, leash and release. Most tests add agents to a
 * fresh fixture, call Ready, then advance simulated time with Step, where 60 steps make one
 * second. Others call a model or agent method directly and read the state it leaves behind. Timing
 * checks therefore depend on step counts and not on the wall clock. The course test needs no
 * fixture and builds its own scene and controller.
 */
#include "races/ml/VXMLEnvironmentModel.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "level/Level.h"
#include "level/PointsPath.h"
#include "races/ml/AIInputProcessorML.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"
#include "races/ml/VXMLEnvironmentController.h"
#include "races/ml/VXMLLevelDataProvider.h"
#include "tests/races/ml/MLFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <numeric>
#include <string>

#include <gtest/gtest.h>

#include <vector>

using engine::Vector3;
using Vexa::MLSphereAgentVXFollowRaceV1;
using Vexa::OrientedPoint;
using Vexa::VXMLEnvironmentModel;

TEST(MLEnvironment, QueuedRespawnsComeAtLeastAFifthOfASecondApartOnTheSimulatedClock) {
    mltest::MLFixture f;
    std::vector<MLSphereAgentVXFollowRaceV1*> agents = {f.AddAgent(), f.AddAgent(), f.AddAgent()};
    f.Ready();
    f.Step(5);
    for (auto* agent : agents) {
        // The low pose goes to the physics body and to the target's own position, so the next step
        // finds the fall whichever of the two it reads.
        agent->vexaTarget->physicalOpponent->SetToPositionAndOrientation(
            OrientedPoint({0.0f, -5.0f, 10.0f}, engine::Quaternion::Identity()));
        agent->vexaTarget->position = {0.0f, -5.0f, 10.0f};
    }
    // -1 marks an agent that has not come back yet; it also makes the check below keep only the
    // first time seen for each agent.
    std::vector<double> respawnedAt(3, -1.0);
    std::vector<float> respawnedZ(3, -1.0f);
    for (int step = 0; step < 60; ++step) {
        f.Step(1);
        for (size_t i = 0; i < agents.size(); ++i) {
            if (step == 0) {
                // All three must still count as fallen after the first step, even the one at the
                // head of the queue, so a respawn never shares a step with the fall that caused
                // it.
                EXPECT_TRUE(agents[i]->hasFallen) << i;
            } else if (!agents[i]->hasFallen && respawnedAt[i] < 0.0) {
                respawnedAt[i] = f.model->UnscaledTime();
                // The position is taken in the very step of the respawn, because the ball may move
                // away from its spawn point in the steps that follow.
                respawnedZ[i] = agents[i]->vexaTarget->position.z;
            }
        }
    }
    for (size_t i = 0; i < agents.size(); ++i) {
        ASSERT_GE(respawnedAt[i], 0.0) << i;
        EXPECT_NEAR(respawnedZ[i], agents[i]->currentSpawnPoint.position.z, 0.1f);
    }
    // In the order the agents step, one per step at most, each more than 0.2 s after the one before.
    EXPECT_GT(respawnedAt[1] - respawnedAt[0], 0.2);
    EXPECT_GT(respawnedAt[2] - respawnedAt[1], 0.2);
    // The upper bound shows that the queue does not wait much longer than it must: two gaps of 13
    // steps each would be 26/60 = 0.43 s.
    EXPECT_LT(respawnedAt[2] - respawnedAt[0], 0.5);
}

TEST(MLEnvironment, AFallenAgentComesBackAtThePlayersLastSpawnPoint) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
    f.Ready();
    // This is a copy, so it keeps the original slot when the agent's spawn point is overwritten
    // below.
    const OrientedPoint own = agent->currentSpawnPoint;
    f.model->OnSphereAgentFall(agent->vexaTarget.Get()); // the player passed no spawnpoint yet
    EXPECT_EQ(agent->currentSpawnPoint.position, own.position);
    const OrientedPoint ahead({1.0f, 0.7f, 30.0f}, engine::Quaternion::Identity());
    f.model->lastPlayerSpawnPoint = ahead;
    f.model->OnSphereAgentFall(agent->vexaTarget.Get());
    EXPECT_EQ(agent->currentSpawnPoint.position, ahead.position);
    // The spawn point changes within the call itself, but the ball is only expected there after
    // stepping, since the respawn goes through the queue.
    f.Step(2);
    EXPECT_NEAR(agent->vexaTarget->position.z, ahead.position.z, 0.05f);
    EXPECT_NEAR(agent->vexaTarget->position.x, ahead.position.x, 0.05f);

    f.model->ResetAgentPositions(); // clears the player's spawn point and puts the agent back on its slot
    EXPECT_TRUE(f.model->lastPlayerSpawnPoint.isNone());
    // No step runs between the reset and this check, so the reset has to place the ball itself
    // instead of queueing a respawn.
    EXPECT_EQ(agent->vexaTarget->position, own.position);
}

TEST(MLEnvironment, ResetRequestsAreDebouncedToOnePerSecondOfSceneTime) {
    mltest::MLFixture f;
    int resets = 0;
    f.model->OnResetEnvironment.Add([&] { ++resets; });
    f.model->ResetEnvironment();
    f.model->ResetEnvironment();
    EXPECT_EQ(resets, 1); // the first request of a new environment is always accepted
    f.Step(59);
    f.model->ResetEnvironment();
    EXPECT_EQ(resets, 1);
    // 59 steps are 0.98 s, so the request above is refused; 61 steps are 1.02 s, so the next one
    // passes. It comes only 2 steps after the refused request, which shows that a refusal does not
    // restart the waiting time.
    f.Step(2);
    f.model->ResetEnvironment();
    EXPECT_EQ(resets, 2);
}

TEST(MLEnvironment, GuideIsTheNextPathPointAndCarriesOnPastAPathsEnd) {
    mltest::MLFixture f;
    // Builds a path along z with points 1 m apart, so a point's index equals its z and 20 points
    // end at z = 19. Only even points are on the ground, which lets the ground flag reveal which
    // point it was taken from.
    auto straight = [](float x, int points) {
        auto path = std::make_shared<Vexa::PointsPath>();
        for (int i = 0; i < points; ++i) {
            path->points.push_back({x, 0.5f, static_cast<float>(i)});
            path->isOnGround.push_back(i % 2 == 0);
        }
        path->pointsStep = 1.0f;
        return path;
    };
    // Two paths 1 m either side of the ball: the earlier one wins the tie.
    f.model->SetCameraPaths({straight(-1.0f, 20), straight(1.0f, 20)});
    Vector3 position, direction;
    bool onGround = false;
    int32_t path = -1, point = -1;
    f.model->GetNextPointPositionAndDirection({0.0f, 0.5f, 4.2f}, position, direction, onGround, path, point, true);
    EXPECT_EQ(path, 0);
    // The index names the point nearest the ball, while position and ground flag belong to the one
    // after it: z = 4.2 is nearest to point 4, and the guide is point 5 at z = 5.
    EXPECT_EQ(point, 4);
    EXPECT_EQ(position, Vector3(-1.0f, 0.5f, 5.0f));
    EXPECT_FALSE(onGround); // point 5
    EXPECT_NEAR(direction.z, 1.0f, 1e-4f);

    // Past the end: the sentinel index, and the guide goes on straight ahead instead of vanishing.
    f.model->GetNextPointPositionAndDirection({-1.0f, 0.5f, 25.0f}, position, direction, onGround, path, point, true);
    EXPECT_EQ(point, Vexa::MLEnvironmentControllerVXAbstract::PATH_END_INDEX);
    // The lookahead is measured from the last point at z = 19 and not from the ball at z = 25, so
    // the guide stays put while the ball rolls on.
    EXPECT_EQ(position, Vector3(-1.0f, 0.5f, 19.0f + VXMLEnvironmentModel::PATH_END_LOOKAHEAD));
    // With the continuation off, the index still reports the path's end but position and direction
    // become zero, which the agent's observation treats as having no guide.
    f.model->continuePastPathEnd = false;
    f.model->GetNextPointPositionAndDirection({-1.0f, 0.5f, 25.0f}, position, direction, onGround, path, point, true);
    EXPECT_EQ(point, Vexa::MLEnvironmentControllerVXAbstract::PATH_END_INDEX);
    EXPECT_EQ(position, Vector3::Zero());
    EXPECT_EQ(direction, Vector3::Zero());

    // Nothing within the paths' radius: zeros; a non-following caller publishes its guide as the player's.
    f.model->GetNextPointPositionAndDirection({0.0f, 0.5f, 500.0f}, position, direction, onGround, path, point, false);
    EXPECT_EQ(position, Vector3::Zero());
    // Index 0 instead of the sentinel separates a ball far from every path from one that has just
    // passed a path's end. A caller that reads only the index cannot tell this from a real point
    // 0, so the zero position matters.
    EXPECT_EQ(point, 0);
    f.model->GetNextPointPositionAndDirection({0.0f, 0.5f, 4.2f}, position, direction, onGround, path, point, false);
    EXPECT_EQ(f.model->nextPlayerPosition, position);
    EXPECT_EQ(f.model->nextPlayerIndex, 4);
}

TEST(MLEnvironment, StartPointRequestsWalkTheGridWithinASecond) {
    mltest::MLFixture f;
    const OrientedPoint start = f.level->GetStartSpawnPoint(engine::Space::World);
    auto request = [&] { return f.provider->GetSpawnPointByIndex(0, engine::Space::World).position; };
    // The provider must read the model's scene clock, otherwise the steps below would not count as
    // a pause between requests.
    f.provider->sceneTime = [&] { return f.model->SceneTime(); };
    EXPECT_EQ(request(), start.position + Vector3(-4.8f, 0.0f, 0.0f)); // the very first request: slot 0
    EXPECT_EQ(request(), start.position + Vector3(-3.6f, 0.0f, 0.0f));
    f.Step(61);
    EXPECT_EQ(request(), start.position); // after a pause: the start itself, and the count starts again
    EXPECT_EQ(request(), start.position + Vector3(-4.8f, 0.0f, 0.0f));
    // Ten slots make a row, 1.2 apart from x = -4.8: slot 9 is at -4.8 + 9 * 1.2 = 6.0, and slot
    // 10 opens the next row, 1.2 further back. Slot -1 is accepted too and lands one place to the
    // left and one row ahead.
    EXPECT_EQ(f.provider->GetStartLocationForCompositeLevel(9).position, start.position + Vector3(6.0f, 0, 0));
    EXPECT_EQ(f.provider->GetStartLocationForCompositeLevel(10).position, start.position + Vector3(-4.8f, 0, -1.2f));
    EXPECT_EQ(f.provider->GetStartLocationForCompositeLevel(-1).position, start.position + Vector3(-6.0f, 0, 1.2f));
}

TEST(MLEnvironment, InputSourceSteersAlongWorldAxesWithTheSlopeCapped) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
    Vexa::AIInputProcessorML* source = agent->InputProcessorML.Get();
    struct Case {
        float forward, right;
        Vector3 heading;
        Vector3 expected;
    };
    // Forward goes to z and right to x, each times 200, whatever way the ball is heading. Height
    // is 200 times the size of the input times the heading's slope, with the upward slope capped
    // at 0.5: input 0.5 on slope 0.6 gives 200 * 0.5 * 0.5 = 50. Downhill the slope may reach -1,
    // so the last case gives -200. Zero input gives no height even on a slope.
    const Case cases[] = {
        {0, 0, {0, 0.5f, 1}, {0, 0, 0}},
        {1, 0, {0, 0.5f, 0.8f}, {0, 100, 200}},
        {0.5f, 0, {0, 0.6f, 0.8f}, {0, 50, 100}},
        {0, -1, {0, -2.0f, 0}, {-200, -200, 0}},
    };
    for (const Case& c : cases) {
        agent->vexaTarget->heading = c.heading;
        // Stale values are planted first, so the zero-input case passes only if ReceiveControl
        // overwrites the container.
        source->inputContainer = {9, 9, 9};
        source->ReceiveControl(c.forward, c.right);
        EXPECT_EQ(source->inputContainer, c.expected);
    }
    source->ReceiveControl(1, 0);
    source->ReceiveControl(0, 1); // two in one step: only the second reaches the body
    EXPECT_EQ(source->ConsumeVexaInput().x, 200.0f);
    EXPECT_FLOAT_EQ(Vexa::AIInputProcessorML::GetForceAttenuator(0.0f), 1.0f);
    EXPECT_NEAR(Vexa::AIInputProcessorML::GetForceAttenuator(1.0f), 0.0f, 1e-4f);
}

// Key R puts an agent's ball on the fixed test pose only where a developer scene switched the source's key on:
// the environment makes every source with it off, so in a race a stray R moves no opponent.
TEST(MLEnvironment, KeyRMovesAnAgentsBallToTheTestPoseOnlyWhereTheDeveloperKeyIsOn) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer key on" : "as the environment makes it");
        mltest::MLFixture f;
        MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
        f.Ready();
        f.Step(30);
        Vexa::AIInputProcessorML* source = agent->InputProcessorML.Get();
        ASSERT_NE(source, nullptr);
        EXPECT_FALSE(source->developerKeys);
        source->developerKeys = developer;
        const Vector3 before = agent->vexaTarget->physicalOpponent->GetTransform()->GetPosition();
        engine::InputState& input = engine::Input::State();
        input.Reset();
        engine::InputScript script;
        script.At(0).KeyDown(engine::KeyCode::R);
        input.PlayScript(script);
        // The script's key press at time 0 only becomes visible to GetKeyDown once the input state
        // is updated, so this must run before the source's OnUpdate.
        input.Update(0.0);
        ASSERT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::R));
        // OnUpdate is called directly with no physics step between the two readings, so a source
        // with the key off must leave the position exactly equal.
        source->OnUpdate();
        const Vector3 after = agent->vexaTarget->physicalOpponent->GetTransform()->GetPosition();
        if (developer) {
            EXPECT_LT((after - Vector3(0.0f, 0.5f, 17.5f)).Magnitude(), 1e-3f);
            EXPECT_EQ(agent->vexaTarget->spawnPoint.position, Vector3(0.0f, 0.5f, 17.5f));
        } else {
            EXPECT_EQ(after, before);
        }
        // The input state is shared by the whole process; without this the pressed key would carry
        // over into the next pass or the next test.
        input.Reset();
    }
}

// The training scene's course rules draw among the race segments of its set: 35 of version 2, 15 of version 3.
TEST(MLTrainingCourse, TheCourseRulesDrawTheSegmentsOfTheScenesSet) {
    engine::Scene scene("Course rules");
    engine::Scene::SetCurrent(&scene);
    auto* controller = scene.CreateGameObject("Controller")->AddComponent<Vexa::VXMLEnvironmentController>();
    controller->fromLevel = 1;
    controller->toLevel = 14;
    // Until randomising is switched on, the course is the plain range from fromLevel to toLevel
    // with both ends included, here 1 to 14 in order.
    std::vector<int> fixed(14);
    std::iota(fixed.begin(), fixed.end(), 1);
    EXPECT_EQ(controller->ChooseLevels(), fixed);

    struct Case {
        int version;
        bool shorter;
        size_t count;
        int highest;
    };
    const Case cases[] = {{2, false, 5, 35}, {2, true, 2, 35}, {3, false, 5, 15}, {3, true, 2, 15}};
    controller->randomiseLevel = true;
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + (c.shorter ? ", two segments" : ", five segments"));
        controller->segmentsVersion = c.version;
        controller->useShorterLevels = c.shorter;
        EXPECT_EQ(controller->SegmentCount(), c.highest);
        int highest = 0;
        // Enough draws to make a miss of the highest id practically impossible: with 2 of 35 drawn
        // evenly, the chance that 35 never appears in 400 courses is (33/35)^400, less than one in
        // a billion.
        for (int draw = 0; draw < 400; ++draw) {
            const std::vector<int> ids = controller->ChooseLevels();
            ASSERT_EQ(ids.size(), c.count);
            for (int id : ids) {
                ASSERT_GE(id, 1);
                ASSERT_LE(id, c.highest);
                highest = std::max(highest, id);
            }
        }
        EXPECT_EQ(highest, c.highest); // the whole set is drawn from
    }
    // Preferred segments lead a five-segment course in a shuffled order.
    controller->segmentsVersion = 2;
    controller->useShorterLevels = false;
    controller->segmentsInLevel = {7, 3};
    // Seeing 3 in front once is enough to prove the shuffle. With even odds, 50 draws that all
    // start with 7 have a chance of 2^-50.
    bool swapped = false;
    for (int draw = 0; draw < 50; ++draw) {
        const std::vector<int> ids = controller->ChooseLevels();
        ASSERT_EQ(ids.size(), 5u);
        EXPECT_TRUE((ids[0] == 7 && ids[1] == 3) || (ids[0] == 3 && ids[1] == 7));
        swapped = swapped || ids[0] == 3;
    }
    EXPECT_TRUE(swapped);
    // The current scene points at a local object, so it is cleared before that object is destroyed
    // at the end of the test.
    engine::Scene::SetCurrent(nullptr);
}

TEST(MLEnvironment, AgentsDriveToTheFinishWithTheNetworkOrTheScriptedFallback) {
    for (bool fallback : {false, true}) {
        mltest::MLFixture f;
        std::vector<MLSphereAgentVXFollowRaceV1*> agents;
        for (int i = 0; i < 4; ++i) {
            agents.push_back(f.AddAgent());
            if (fallback) {
                // Without a network model the agent falls back to the scripted driver; the
                // decision count checked at the end proves that the network took no part.
                agents.back()->behaviourParameters.model = nullptr;
            }
        }
        int finished = 0;
        f.model->OnAgentFinished.Add([&](Vexa::VexaTarget*) { ++finished; });
        f.Ready();
        // The player stands far behind: no leash or spell holds the agents back at handicap 0.
        for (int second = 0; second < 20 && finished < 4; ++second) {
            f.Step(60);
        }
        EXPECT_EQ(finished, 4) << (fallback ? "fallback" : "network");
        for (auto* agent : agents) {
            EXPECT_TRUE(agent->DidReachFinish());
            EXPECT_FLOAT_EQ(agent->playerDistanceSpeedFactor, 1.0f);
            EXPECT_FLOAT_EQ(agent->humanlikeSpeedFactor, 1.0f);
            EXPECT_EQ(agent->lateralDelta, 0.0f);
        }
        if (fallback) {
            EXPECT_EQ(f.model->agentGroup.NetworkDecisions(), 0);
        }
    }
}

TEST(MLEnvironment, LeashHoldsAnAgentFarAheadOfThePlayerAtFullHandicap) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent(1.0f);
    f.Ready();
    f.Step(1);
    agent->ReEvaluateSpeedBasedOnDistanceToPlayer(25.0f, true);
    // At 25 ahead the speed factor is 25/30 = 0.83, and the next evaluation is put off for 6 s.
    // Behind the player the factor returns to 1 and the wait shrinks to 1 s, so an unforced call
    // before the wait is over changes nothing.
    EXPECT_NEAR(agent->playerDistanceSpeedFactor, 25.0f / 30.0f, 1e-6f);
    EXPECT_DOUBLE_EQ(agent->dogleashDuration, 6.0);
    EXPECT_NEAR(agent->vexaTarget->physicalOpponent->topSpeed,
                agent->humanlikeSpeedFactor * 25.0f / 30.0f * Vexa::GameConfig::TOPSPEED_MAX, 1e-4f);
    agent->ReEvaluateSpeedBasedOnDistanceToPlayer(-3.0f, false); // not due for 6 s
    EXPECT_NEAR(agent->playerDistanceSpeedFactor, 25.0f / 30.0f, 1e-6f);
    f.Step(6 * 60 + 1);
    agent->ReEvaluateSpeedBasedOnDistanceToPlayer(-3.0f, false);
    EXPECT_FLOAT_EQ(agent->playerDistanceSpeedFactor, 1.0f);
    EXPECT_DOUBLE_EQ(agent->dogleashDuration, 1.0);
}

TEST(MLEnvironment, ReleaseDestroysTheAgentsButNotThePlayersBall) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
    // The Ref can be asked after the release whether the ball still exists, which a raw pointer
    // could not tell. The raw agent pointer must not be used from then on.
    engine::Ref<Vexa::VexaTarget> ball = agent->vexaTarget;
    f.Ready();
    f.model->ReleaseReferences();
    f.Step(1);
    EXPECT_FALSE(ball);
    EXPECT_TRUE(f.model->followAgentVexaTargets.empty());
    EXPECT_EQ(f.player->position.z, 0.0f); // alive
    EXPECT_TRUE(f.model->agentGroup.Agents().empty());
}

TEST(MLEnvironment, ASpawnpointTriggerTheLevelDoesNotOwnMovesNoAgent) {
    mltest::MLFixture f;
    MLSphereAgentVXFollowRaceV1* agent = f.AddAgent();
    f.Ready();
    const Vector3 before = agent->currentSpawnPoint.position;
    engine::GameObject* stray = f.physics.CreateBox("Stray", {0.0f, 1.0f, 20.0f}, {4.0f, 2.0f, 1.0f});
    // The box carries the spawn point tag but was made by the fixture's physics and not by the
    // level, so the tag alone must not be enough to move an agent's spawn point.
    stray->SetTag("Spawnpoint");
    f.model->OnSphereAgentSpawnpointReached(agent->vexaTarget.Get(), stray->GetComponent<engine::BoxCollider>(), false);
    EXPECT_EQ(agent->currentSpawnPoint.position, before);
}
