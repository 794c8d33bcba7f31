#include "devtools/playtest/MediatorPVP3.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalOpponent.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "core/SharedData.h"
#include "devtools/playtest/DebugController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "level/Powerups.h"
#include "races/arena/AIInputProcessorPVP.h"
#include "races/arena/PVPBall.h"
#include "races/arena/StateGamePVP.h"
#include "races/racing/NameGenerator.h"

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

MediatorPVP3::~MediatorPVP3() {
    SetActiveListeners(false);
}

Gameplay* MediatorPVP3::gameplay() const {
    return debugController != nullptr ? debugController->gameplay.Get() : nullptr;
}

void MediatorPVP3::Init(SharedData& sharedData, engine::Canvas* canvas, DebugController& controller) {
    BaseMediator::Init(sharedData.mediatorManager.get());
    shared = &sharedData;
    multiplayerCanvas = canvas;
    debugController = &controller;
    Gameplay* g = gameplay();
    mainVexaTarget = g != nullptr ? g->GetVexaTarget() : nullptr;
    if (g != nullptr) {
        g->SetSpawnPoint(PlayerSpawn());
        g->Respawn(RESPAWN_CAMERA_OFFSET);
    }
    players.clear();
    if (mainVexaTarget != nullptr) {
        mainVexaTarget->playerName = PLAYER_NAME;
        mainVexaTarget->playerScore = 0;
        players.push_back(mainVexaTarget);
    }
    CreateOpponent(controller.debugModelOpponent, OpponentSpawn());
    SetActiveListeners(true);
    GameConfig::isPVPGame = true; // arena camera and doubled push strength
}

void MediatorPVP3::CreateOpponent(VexaSphereModels model, const OrientedPoint& spawnPoint) {
    opponent = PhysicalOpponent::Create(ToString(model));
    VexaTarget* target = opponent->vexaTarget.Get();
    target->spawnPoint = spawnPoint;
    target->playerScore = 0;
    opponentView = SphereManager::CreateVisualSphere(model, false, "");
    if (opponentView != nullptr) {
        if (VisualSphereGameController* view = SphereManager::PrepareForGame(opponentView)) {
            view->SetVexaTarget(target);
            opponent->visualSphere = view;
        }
        target->inRaceView = opponentView;
        opponentView->SetActive(true);
    }
    opponentAI = opponent->GetGameObject()->AddComponent<AIInputProcessorPVP>();
    opponentAI->vexaTargetSelf = target;
    opponentAI->vexaTargetPlayer = mainVexaTarget;
    opponentAI->difficulty = 0.0f;
    opponent->inputProcessor = opponentAI;
    opponent->SetActive(true);
    ResetOpponent();
    opponent->SetInteractable(true);
    target->playerName = Dromel::NameGenerator::GetRandomName();
    players.push_back(target);
}

void MediatorPVP3::ResetOpponent() {
    if (opponent == nullptr) {
        return;
    }
    opponent->Reset();
    opponent->SetToPositionAndOrientation(opponent->vexaTarget->spawnPoint);
}

void MediatorPVP3::DestroyOpponent() {
    StateGamePVP::ReleaseOpponent(nullptr, opponentView, opponent); // the view is this mediator's own
    opponentAI = nullptr;
    if (players.size() > 1) {
        players.resize(1);
    }
}

void MediatorPVP3::GoalCollider_OnGoal(Vector3 goalPosition) {
    VexaTarget* scorer = nullptr;
    if (goalPosition.z > GOAL_SIDE_Z && !players.empty()) {
        scorer = players[0];
    } else if (goalPosition.z < -GOAL_SIDE_Z && players.size() > 1) {
        scorer = players[1];
    }
    if (scorer != nullptr) {
        ++scorer->playerScore;
    }
    if (PVPBall* ball = PVPBall::instance) {
        ball->ResetAll();
    }
    if (Gameplay* g = gameplay()) {
        g->Respawn(RESPAWN_CAMERA_OFFSET);
    }
    ResetOpponent();
}

void MediatorPVP3::PVPBall_OnDie(Vector3 deathPosition) {
    VexaTarget* scorer = nullptr;
    if (deathPosition.z > GOAL_SIDE_Z && players.size() > 1) {
        scorer = players[1];
    } else if (deathPosition.z < -GOAL_SIDE_Z && !players.empty()) {
        scorer = players[0];
    }
    if (scorer != nullptr) {
        ++scorer->playerScore;
    }
}

void MediatorPVP3::PhysicalOpponent_OnSphereDeath(PhysicalOpponent* sphere) {
    if (sphere != nullptr && sphere == opponent) {
        ResetOpponent();
    }
}

void MediatorPVP3::SetActiveListeners(bool state) {
    for (auto it = unbind.rbegin(); it != unbind.rend(); ++it) {
        (*it)();
    }
    unbind.clear();
    if (!state) {
        return;
    }
    auto bind = [this](auto& event, auto action) {
        engine::EventToken token = event.Add(std::move(action));
        auto* e = &event;
        unbind.push_back([e, token] { e->Remove(token); });
    };
    bind(GoalCollider::OnGoal, [this](Vector3 p) { GoalCollider_OnGoal(p); });
    bind(PhysicalOpponent::OnSphereDeath, [this](PhysicalOpponent* o) { PhysicalOpponent_OnSphereDeath(o); });
}

void MediatorPVP3::OnDestroyMediator() {
    BaseMediator::OnDestroyMediator();
    SetActiveListeners(false);
    DestroyOpponent();
    GameConfig::isPVPGame = false;
}

} // namespace Vexa
