/*
 * Builds a straight practice race in a physics world and keeps its level, player, model and
 * provider for the tests to use. The constructor lays out the course first, because the provider
 * is made from the finished level and the model is set up with its length. AddAgent asks that
 * provider for the next start slot, and Ready hands the same provider to the model before waking
 * the balls.
 */
#include "tests/races/ml/MLFixture.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/Level.h"
#include "level/PointsPath.h"
#include "level/ResourceHandler.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/ml/VXMLLevelDataProvider.h"

namespace mltest {

using engine::Vector3;

MLFixture::MLFixture(bool withFinish) {
    // With a length of 60 the floor is centred at z = 25 and is 80 long, so it runs from z = -15
    // to 65 and carries both the start slots and the finish at z = 62.
    engine::GameObject* floor =
        physics.CreateBox("Floor", {0.0f, -0.5f, COURSE_LENGTH * 0.5f - 5.0f}, {12.0f, 1.0f, COURSE_LENGTH + 20.0f});
    floor->SetLayer(Vexa::Layers::TerrainStatic());
    if (withFinish) {
        engine::GameObject* finish =
            physics.CreateBox("Finish", {0.0f, 1.0f, COURSE_LENGTH + 2.0f}, {12.0f, 2.0f, 1.0f});
        finish->SetTag("Finish");
        finish->GetComponent<engine::BoxCollider>()->SetTrigger(true);
    }
    engine::GameObject* levelObject = physics.World().CreateObject("Level");
    level = levelObject->AddComponent<Vexa::Level>();
    auto path = std::make_shared<Vexa::PointsPath>();
    // The bound is inclusive: 61 points one metre apart make 60 steps, which agrees with
    // pointsStep and length below.
    for (int i = 0; i <= static_cast<int>(COURSE_LENGTH); ++i) {
        path->points.push_back({0.0f, 0.5f, static_cast<float>(i)});
        path->isOnGround.push_back(1);
    }
    path->pointsStep = 1.0f;
    path->length = COURSE_LENGTH;
    level->cameraPaths.push_back(path);

    player = physics.World().CreateObject("Player")->AddComponent<Vexa::VexaTarget>();
    player->position = {0.0f, 0.5f, 0.0f};

    model = Vexa::ResourceHandler::LoadMLVXEnvironmentModel()->GetComponent<Vexa::VXMLEnvironmentModel>();
    model->Init(Vexa::VXMLEnvironmentModel::AgentVersion::v1);
    model->SetLowestYInLevel(0.0f);
    model->SetLervelZLength(COURSE_LENGTH);
    provider = std::make_shared<Vexa::VXMLLevelDataProvider>(level);
    model->returnPlayerSpawnPoint = true;
    model->AddRealPlayer(player);
}

MLFixture::~MLFixture() = default;

Vexa::MLSphereAgentVXFollowRaceV1* MLFixture::AddAgent(float handicap) {
    Vexa::VexaTarget* target = model->AddFollowAgent(handicap, handicap, nullptr);
    auto* agent = dynamic_cast<Vexa::MLSphereAgentVXFollowRaceV1*>(target->agent.Get());
    // The counter moves on with each call, so agents take slots 0, 1, 2 and so on.
    const Vexa::OrientedPoint slot = provider->GetStartLocationForCompositeLevel(agents++);
    agent->SetStartSpawnPoint(slot);
    agent->SetCurrentSpawnPoint(slot);
    return agent;
}

void MLFixture::Ready() {
    model->OnLevelLoaded(provider);
    model->ActivateAgents(true);
}

} // namespace mltest
