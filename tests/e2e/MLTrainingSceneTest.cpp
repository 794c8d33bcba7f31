// The training scene as `vexa --headless --scene ml-training` starts it: the environment comes from its template
// through the resource loader, the shipped network drives the eight follow agents, the course of career levels
// is built, and the agents reach its finish.

#include "app/GameLaunch.h"
#include "races/ml/VXMLEnvironmentController.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"
#include "tests/support/TempDir.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

TEST(MLTrainingScene, TheShippedNetworkDrivesTheAgentsToTheFinish) {
    vexatest::TempDir folder;
    Vexa::LaunchOptions options;
    options.headless = true;
    options.scene = "ml-training";
    options.seed = 5;
    options.dataDir = (folder.Path() / "data").string();
    int code = 0;
    std::unique_ptr<Vexa::GameLaunch> game = Vexa::GameLaunch::Start(options, &code);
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

} // namespace
