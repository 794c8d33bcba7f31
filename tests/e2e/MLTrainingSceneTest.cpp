// The training scene as `vexa --headless --scene ml-training` starts it: the environment comes from its template
// through the resource loader, the shipped network drives the eight follow agents, the course of career levels
// is built, and the agents reach its finish. Two buttons over the scene respawn the ball and rebuild the course.

#include "app/GameLaunch.h"
#include "devtools/scenes/SceneTools.h"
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

/// The scene's controller (the scene always has one).
Vexa::VXMLEnvironmentController* Controller() {
    return engine::GameObject::Find("VXMLEnvironmentController")->GetComponent<Vexa::VXMLEnvironmentController>();
}

/// Runs frames, two seconds at most, until the controller has built that many courses.
void RunUntilCourses(Vexa::GameLaunch& game, const Vexa::VXMLEnvironmentController& controller, int courses) {
    for (int frame = 0; frame < 120 && controller.coursesBuilt < courses; ++frame) {
        game.RunFrame();
    }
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
    Vexa::VXMLEnvironmentController* controller = Controller();
    RunUntilCourses(*game, *controller, 1);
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
    RunUntilCourses(*game, *controller, 2);
    EXPECT_EQ(controller->coursesBuilt, 2);
    EXPECT_TRUE(ball->isActivated);
    EXPECT_EQ(game->Finish(), 0);
}

// The two buttons over the training scene: "R!" puts the player's ball back on its spawn, ">>" rebuilds the course.
TEST(MLTrainingScene, TheTestButtonsRespawnTheBallAndResetTheEnvironment) {
    vexatest::TempDir folder;
    int code = 0;
    std::unique_ptr<Vexa::GameLaunch> game = StartScene("ml-training-player", folder, &code);
    ASSERT_TRUE(game) << code;
    Vexa::VXMLEnvironmentController* controller = Controller();
    engine::GameObject* buttons = engine::GameObject::Find("TestUserControls");
    ASSERT_NE(buttons, nullptr);
    auto* controls = buttons->GetComponent<Vexa::TestUserControls>();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->environment.Get(), controller);
    RunUntilCourses(*game, *controller, 1);
    ASSERT_EQ(controller->coursesBuilt, 1);
    game->RunFrame();
    Vexa::Gameplay* ball = controller->gameplay.Get();
    ASSERT_NE(ball, nullptr);
    const engine::Vector3 start = controller->RealPlayerStart().position;
    int respawns = 0;
    ball->OnSphereRespawned.Add([&] { ++respawns; });
    ball->GetVexaTarget()->GetTransform()->SetPosition(start + engine::Vector3(3.0f, 0.0f, 6.0f));

    const Vexa::DevGuiPanel gui = controls->BuildGui();
    ASSERT_TRUE(gui.Click("R!"));
    game->RunFrame();
    EXPECT_EQ(respawns, 1);
    EXPECT_LT((ball->GetVexaTarget()->position - start).Magnitude(), 1.0f);

    ASSERT_TRUE(gui.Click(">>"));
    RunUntilCourses(*game, *controller, 2);
    EXPECT_EQ(controller->coursesBuilt, 2);
    EXPECT_EQ(game->Finish(), 0);
}

} // namespace
