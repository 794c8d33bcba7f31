#include "devtools/playtest/MediatorPVP3.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "devtools/playtest/DebugController.h"
#include "level/Powerups.h"
#include "races/arena/PVPBall.h"
#include "races/records/NameGenerator.h"

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;

OrientedPoint MediatorPVP3::PlayerSpawn() {
    return OrientedPoint(Vector3(0.0f, 0.5f, -11.0f), Quaternion::Identity());
}

OrientedPoint MediatorPVP3::OpponentSpawn() {
    return OrientedPoint(Vector3(0.0f, 0.5f, 11.0f), Quaternion::LookRotation(Vector3::Back(), Vector3::Up()));
}

std::shared_ptr<MediatorPVP3> MediatorPVP3::Create(SharedData& shared, engine::Canvas* canvas,
                                                   DebugController& debugController) {
    auto mediator = std::make_shared<MediatorPVP3>();
    mediator->Init(shared, canvas, debugController);
    return mediator;
}

void MediatorPVP3::Init(SharedData& sharedData, engine::Canvas* canvas, DebugController& controller) {
    debugController = &controller;
    InitPlayer(sharedData, canvas, controller.gameplay.Get(), PlayerSpawn());
    opponent = CreateOpponentBall(controller.debugModelOpponent, OpponentSpawn(), true,
                                  Dromel::NameGenerator::GetRandomName());
    SetActiveListeners(true);
    GameConfig::isPVPGame = true; // arena camera and doubled push strength
}

void MediatorPVP3::GoalCollider_OnGoal(Vector3 goalPosition) {
    VexaTarget* scorer = nullptr;
    if (goalPosition.z > GOAL_SIDE_Z) {
        scorer = Player(0);
    } else if (goalPosition.z < -GOAL_SIDE_Z) {
        scorer = Player(1);
    }
    if (scorer != nullptr) {
        ++scorer->playerScore;
    }
    if (PVPBall* ball = PVPBall::instance) {
        ball->ResetAll();
    }
    if (Gameplay* g = gameplay.Get()) {
        g->Respawn(RESPAWN_CAMERA_OFFSET);
    }
    if (VexaTarget* them = Player(1)) {
        ResetOpponent(them, them->spawnPoint);
    }
}

void MediatorPVP3::PVPBall_OnDie(Vector3 deathPosition) {
    VexaTarget* scorer = nullptr;
    if (deathPosition.z > GOAL_SIDE_Z) {
        scorer = Player(1);
    } else if (deathPosition.z < -GOAL_SIDE_Z) {
        scorer = Player(0);
    }
    if (scorer != nullptr) {
        ++scorer->playerScore;
    }
}

void MediatorPVP3::SetActiveListeners(bool state) {
    MediatorPVP2::SetActiveListeners(state);
    if (state) {
        Bind(GoalCollider::OnGoal, [this](Vector3 p) { GoalCollider_OnGoal(p); });
    }
}

void MediatorPVP3::OnDestroyMediator() {
    MediatorPVP2::OnDestroyMediator();
    GameConfig::isPVPGame = false;
    DestroyCreatedObjects();
    opponent.Reset();
}

} // namespace Vexa
