// The training scene as `vexa-dev --headless --scene ml-training` starts it: the environment comes from its template
// through the resource loader, the shipped network drives the eight follow agents, the race course (the start
// segment, five race segments, the finish platform, a spawnpoint at every join) is built, and the agents reach its
// finish. Keys R and P act on the agents; two buttons over the scene respawn the ball and rebuild the course.

#include "app/GameLaunch.h"
#include "devtools/scenes/SceneTools.h"
#include "races/ml/VXMLEnvironmentController.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"
#include "tests/support/TempDir.h"

#include "ball/CameraOperator.h"
#include "ball/GameCameraPoseProvider.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/CompositeLevel.h"
#include "level/FinishGate.h"
#include "level/Spawnpoints.h"
#include "races/ml/MLCourse.h"
#include "races/ml/MLSphereAgentVXFollowRace.h"
#include "races/ml/VXMLLevelDataProvider.h"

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

/// The scene started as above and run until its first course stands; null when it did not start.
std::unique_ptr<Vexa::GameLaunch> StartOnACourse(const std::string& scene, const vexatest::TempDir& folder) {
    int code = 0;
    std::unique_ptr<Vexa::GameLaunch> game = StartScene(scene, folder, &code);
    if (game) {
        RunUntilCourses(*game, *Controller(), 1);
    }
    return game;
}

TEST(MLTrainingScene, TheShippedNetworkDrivesTheAgentsToTheFinishOfARaceCourse) {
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
    RunUntilCourses(*game, *controller, 1);
    ASSERT_EQ(controller->coursesBuilt, 1);

    // The course: the start segment and five race segments of the version-2 set.
    Vexa::CompositeLevel* course = controller->currentLevel.Get();
    ASSERT_NE(course, nullptr);
    ASSERT_EQ(course->levels.size(), 6u);
    EXPECT_EQ(course->levels[0]->prefix, "races0");
    for (size_t i = 1; i < course->levels.size(); ++i) {
        EXPECT_EQ(course->levels[i]->prefix, "races") << i;
        EXPECT_EQ(course->levels[i]->version, 2) << i;
        EXPECT_GE(course->levels[i]->id, 1) << i;
        EXPECT_LE(course->levels[i]->id, 35) << i;
    }
    // The finish platform across the end of the track, and a spawnpoint with a wide capsule at every join.
    Vexa::FinishPlatformRaces* platform = controller->finishPlatform.Get();
    ASSERT_NE(platform, nullptr);
    EXPECT_LT((platform->GetTransform()->GetPosition() -
               Vexa::MLCourse::RaceFinishPose(*course, engine::Vector3::Zero()).position)
                  .Magnitude(),
              1e-3f);
    ASSERT_EQ(course->spawnpoints.size(), 5u);
    for (Vexa::Spawnpoint* spawnpoint : course->spawnpoints) {
        auto* capsule = dynamic_cast<engine::CapsuleCollider*>(spawnpoint->triggerCollider);
        ASSERT_NE(capsule, nullptr);
        EXPECT_TRUE(capsule->IsTrigger());
        EXPECT_EQ(capsule->GetHeight(), 7.0f);
        EXPECT_EQ(capsule->GetRadius(), 2.0f);
        EXPECT_EQ(capsule->GetDirection(), engine::CapsuleCollider::X_AXIS);
        EXPECT_EQ(capsule->GetGameObject()->GetTransform()->GetLocalPosition(), engine::Vector3(0.0f, 0.0f, 2.0f));
        EXPECT_EQ(capsule->GetGameObject()->GetTag(), "Spawnpoint");
    }
    // The agents on the start grid, each in a view of its own model (never the player's) under a made-up name.
    for (size_t i = 0; i < model->followAgentVexaTargets.size(); ++i) {
        Vexa::VexaTarget* target = model->followAgentVexaTargets[i].Get();
        const Vexa::OrientedPoint slot =
            controller->currentLevelProvider->GetStartLocationForCompositeLevel(static_cast<int>(i));
        EXPECT_LT((target->position - slot.position).Magnitude(), 1.0f) << i;
        EXPECT_FALSE(target->playerName.empty()) << i;
        Vexa::VisualSphereBaseController* view =
            target->physicalOpponent ? target->physicalOpponent.Get()->visualSphere.Get() : nullptr;
        ASSERT_NE(view, nullptr) << i;
        ASSERT_NE(view->view.Get(), nullptr) << i;
        EXPECT_NE(view->view.Get()->sphereModel, Vexa::VexaSphereModels::OldBall) << i;
    }
    // The game's chase camera follows the first agent.
    Vexa::Gameplay* rig = controller->gameplay.Get();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->GetCameraOperator(), nullptr);
    Vexa::GameCameraPoseProvider* chase = rig->GetCameraOperator()->gameCameraPoseProvider.Get();
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(chase->vexaTarget.Get(), model->followAgentVexaTargets[0].Get());

    int finished = 0;
    bool mockFinished = false;
    model->OnAgentFinished.Add([&](Vexa::VexaTarget*) { ++finished; });
    model->OnMockPlayerReacheFinish.Add([&] { mockFinished = true; });
    for (int frame = 0; frame < 60 * 60 && (finished < 4 || !mockFinished); ++frame) {
        game->RunFrame();
    }
    EXPECT_GE(finished, 4);
    // The stand-in's finish is only its cue: the agents still racing go on on the same course.
    EXPECT_TRUE(mockFinished);
    for (int frame = 0; frame < 120; ++frame) {
        game->RunFrame();
    }
    EXPECT_EQ(controller->coursesBuilt, 1);
    // The shipped model loaded and decided for every follow agent; the stand-in drives the scripted line.
    EXPECT_GT(model->agentGroup.NetworkDecisions(), 0);
    for (const auto& ref : model->followAgentVexaTargets) {
        auto* agent = dynamic_cast<Vexa::MLSphereAgentVXFollowRaceV1*>(ref.Get()->agent.Get());
        ASSERT_NE(agent, nullptr);
        EXPECT_NE(agent->behaviourParameters.model, nullptr);
    }
    auto* mock = dynamic_cast<Vexa::MLSphereAgentVXFollowRaceV1*>(model->mockPlayerAgentVexaTarget.Get()->agent.Get());
    ASSERT_NE(mock, nullptr);
    EXPECT_EQ(mock->behaviourParameters.model, nullptr);
    EXPECT_EQ(game->Finish(), 0);
}

// `vexa-dev --scene ml-training-old`: the earlier follow agent drives, so it can be watched and trained.
TEST(MLTrainingScene, TheOldSceneRunsTheEarlierFollowAgent) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game = StartOnACourse("ml-training-old", folder);
    ASSERT_TRUE(game);
    Vexa::VXMLEnvironmentController* controller = Controller();
    ASSERT_EQ(controller->coursesBuilt, 1);
    Vexa::VXMLEnvironmentModel* model = controller->model.Get();
    ASSERT_EQ(model->followAgentVexaTargets.size(), 8u);
    for (const auto& ref : model->followAgentVexaTargets) {
        EXPECT_NE(dynamic_cast<Vexa::MLSphereAgentVXFollowRace*>(ref.Get()->agent.Get()), nullptr);
    }
    const float startZ = model->followAgentVexaTargets[0].Get()->position.z;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        game->RunFrame();
    }
    EXPECT_GT(model->followAgentVexaTargets[0].Get()->position.z, startZ + 3.0f); // it drives
    EXPECT_EQ(game->Finish(), 0);
}

// R pressed puts every agent's ball on the input source's test pose; R released puts every agent back on its start.
TEST(MLTrainingScene, KeyRPressedMovesTheAgentsToTheTestPoseAndReleasedPutsThemBackOnTheStart) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game = StartOnACourse("ml-training", folder);
    ASSERT_TRUE(game);
    Vexa::VXMLEnvironmentController* controller = Controller();
    ASSERT_EQ(controller->coursesBuilt, 1);
    for (int frame = 0; frame < 90; ++frame) {
        game->RunFrame(); // off the start line
    }
    Vexa::VXMLEnvironmentModel* model = controller->model.Get();
    const engine::Vector3 testPose(0.0f, 0.5f, 17.5f);
    engine::InputScript script;
    script.At(0).KeyDown(engine::KeyCode::R);
    script.At(1).KeyUp(engine::KeyCode::R);
    engine::Input::State().PlayScript(script);

    game->RunFrame();
    for (const auto& ref : model->followAgentVexaTargets) {
        Vexa::VexaTarget* target = ref.Get();
        EXPECT_LT((target->spawnPoint.position - testPose).Magnitude(), 1e-3f);
        EXPECT_LT((target->physicalOpponent.Get()->GetTransform()->GetPosition() - testPose).Magnitude(), 0.5f);
    }

    game->RunFrame();
    for (size_t i = 0; i < model->followAgentVexaTargets.size(); ++i) {
        Vexa::VexaTarget* target = model->followAgentVexaTargets[i].Get();
        const Vexa::OrientedPoint slot =
            controller->currentLevelProvider->GetStartLocationForCompositeLevel(static_cast<int>(i));
        EXPECT_LT((target->physicalOpponent.Get()->GetTransform()->GetPosition() - slot.position).Magnitude(), 1.0f)
            << i;
    }
    EXPECT_EQ(game->Finish(), 0);
}

// `vexa-dev --headless --scene ml-training-player`: the player's own ball leads the agents. It stands beside and a row
// ahead of them, steerable, with the game's camera; a fall puts it back on its start, and its finish builds the next
// course.
TEST(MLTrainingScene, ThePlayersOwnBallLeadsAndItsFinishBuildsTheNextCourse) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game = StartOnACourse("ml-training-player", folder);
    ASSERT_TRUE(game);
    Vexa::VXMLEnvironmentController* controller = Controller();
    ASSERT_EQ(controller->coursesBuilt, 1);
    Vexa::VXMLEnvironmentModel* model = controller->model.Get();
    Vexa::Gameplay* ball = controller->gameplay.Get();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(model->useRealPlayer);
    EXPECT_EQ(model->mockPlayerAgentVexaTarget.Get(), ball->GetVexaTarget()); // no mock player
    EXPECT_EQ(model->followAgentVexaTargets.size(), 8u);
    EXPECT_TRUE(ball->isActivated);
    EXPECT_NE(controller->soundController.Get(), nullptr);

    // On its start: position -1 of the grid, left of the first agent and a row ahead of it.
    const Vexa::OrientedPoint start = controller->RealPlayerStart();
    game->RunFrame();
    EXPECT_LT((ball->GetVexaTarget()->position - start.position).Magnitude(), 1.0f);
    const Vexa::OrientedPoint first = controller->currentLevelProvider->GetStartLocationForCompositeLevel(0);
    EXPECT_GT(start.InverseTransformPoint(first.position).x, 1.0f);
    EXPECT_NEAR(first.InverseTransformPoint(start.position).z, 1.2f, 1e-3f);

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
