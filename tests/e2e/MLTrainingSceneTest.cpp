// The training scene as `vexa --headless --scene ml-training` starts it: the environment comes from its template
// through the resource loader, the shipped network drives the eight follow agents, the course of career levels
// is built, and the agents reach its finish.

#include "app/GameLaunch.h"
#include "races/ml/VXMLEnvironmentController.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"
#include "tests/support/TempDir.h"

#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

/// The scene started headless at a fixed seed on a data folder of its own.
std::unique_ptr<Vexa::GameLaunch> StartScene(const std::string& scene, const vexatest::TempDir& folder, int* code) {
    Vexa::LaunchOptions options;
    options.headless = true;
    options.scene = scene;
    options.seed = 5;
    options.dataDir = (folder.Path() / "data").string();
    return Vexa::GameLaunch::Start(options, code);
}

TEST(MLTrainingScene, TheShippedNetworkDrivesTheAgentsToTheFinish) {
    vexatest::TempDir folder;
    int code = 0;
    std::unique_ptr<Vexa::GameLaunch> game = StartScene("ml-training", folder, &code);
    ASSERT_TRUE(game) << code;
    game->RunFrame();
    engine::GameObject* object = engine::GameObject::Find("VXMLEnvironmentController");
    ASSERT_NE(object, nullptr);
    auto* controller = object->GetComponent<Vexa::VXMLEnvironmentController>();
    Vexa::VXMLEnvironmentModel* model = controller->model.Get();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->followAgentVexaTargets.size(), 8u);
    ASSERT_NE(model->mockPlayerAgentVexaTarget.Get(), nullptr);

    int finished = 0;
    model->OnAgentFinished.Add([&](Vexa::VexaTarget*) { ++finished; });
    for (int frame = 0; frame < 60 * 40 && finished < 4; ++frame) {
        game->RunFrame();
    }
    EXPECT_GE(controller->coursesBuilt, 1);
    EXPECT_GE(finished, 4);
    EXPECT_GT(model->agentGroup.NetworkDecisions(), 0); // the shipped model loaded and decided
    EXPECT_EQ(model->agentGroup.FallbackDecisions(), 0);
    EXPECT_EQ(game->Finish(), 0);
}

// `vexa --headless --scene ml-training-player`: the player's own ball leads the agents. It stands a row behind
// them, steerable, with the game's camera; a fall puts it back on its start, and its finish builds the next course.
TEST(MLTrainingScene, ThePlayersOwnBallLeadsAndItsFinishBuildsTheNextCourse) {
    vexatest::TempDir folder;
    int code = 0;
    std::unique_ptr<Vexa::GameLaunch> game = StartScene("ml-training-player", folder, &code);
    ASSERT_TRUE(game) << code;
    auto* controller =
        engine::GameObject::Find("VXMLEnvironmentController")->GetComponent<Vexa::VXMLEnvironmentController>();
    for (int frame = 0; frame < 120 && controller->coursesBuilt < 1; ++frame) {
        game->RunFrame();
    }
    ASSERT_EQ(controller->coursesBuilt, 1);
    Vexa::VXMLEnvironmentModel* model = controller->model.Get();
    Vexa::Gameplay* ball = controller->gameplay.Get();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(model->useRealPlayer);
    EXPECT_EQ(model->mockPlayerAgentVexaTarget.Get(), ball->GetVexaTarget()); // no mock player
    EXPECT_EQ(model->followAgentVexaTargets.size(), 8u);
    EXPECT_TRUE(ball->isActivated);
    EXPECT_NE(controller->soundController.Get(), nullptr);

    // On its start, one row behind the first agents.
    const Vexa::OrientedPoint start = controller->RealPlayerStart();
    game->RunFrame();
    EXPECT_LT((ball->GetVexaTarget()->position - start.position).Magnitude(), 1.0f);
    Vexa::VexaTarget* firstAgent = model->followAgentVexaTargets[0].Get();
    EXPECT_GT(firstAgent->position.z, ball->GetVexaTarget()->position.z);

    // A fall respawns at the start.
    ball->GetVexaTarget()->GetTransform()->SetPosition(start.position + engine::Vector3(0.0f, -30.0f, 0.0f));
    ball->OnSphereDeath.Invoke();
    game->RunFrame();
    EXPECT_LT((ball->GetVexaTarget()->position - start.position).Magnitude(), 1.0f);

    // The finish: the next course is built and the ball put on its start again.
    ball->OnFinishReached.Invoke();
    for (int frame = 0; frame < 120 && controller->coursesBuilt < 2; ++frame) {
        game->RunFrame();
    }
    EXPECT_EQ(controller->coursesBuilt, 2);
    EXPECT_TRUE(ball->isActivated);
    EXPECT_EQ(game->Finish(), 0);
}

} // namespace
