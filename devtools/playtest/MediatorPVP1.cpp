#include "devtools/playtest/MediatorPVP1.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/Powerups.h"

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;

OrientedPoint MediatorPVP1::RandomPlayerSpawn() {
    OrientedPoint pose = RandomGridPose(PLAYER_SPAWN_MIN, PLAYER_SPAWN_MAX, 0.0f);
    if (pose.position.SqrMagnitude() > 0.0f) {
        pose.rotation = Quaternion::LookRotation(pose.position.Normalized(), Vector3::Up());
    }
    return pose;
}

std::shared_ptr<MediatorPVP1> MediatorPVP1::Create(SharedData& shared, engine::Canvas* canvas) {
    auto mediator = std::make_shared<MediatorPVP1>();
    mediator->Init(shared, canvas);
    return mediator;
}

void MediatorPVP1::Init(SharedData& sharedData, engine::Canvas* canvas) {
    InitCommon(sharedData, canvas, FindGameplay(sharedData));
    if (Gameplay* g = gameplay.Get()) {
        g->SetSpawnPoint(RandomPlayerSpawn());
    }
    for (VexaSphereModels model : {VexaSphereModels::OldBall, VexaSphereModels::Lollipop, VexaSphereModels::Skull}) {
        CreateOpponent(model);
    }
    SetActiveListeners(true);
}

void MediatorPVP1::CreateOpponent(VexaSphereModels model) {
    CreateOpponentBall(model, RandomGridPose(OPPONENT_SPAWN_MIN, OPPONENT_SPAWN_MAX, 0.0f), false, NextName());
}

OrientedPoint MediatorPVP1::OpponentReturnPose(VexaTarget*) const {
    return RandomGridPose(OPPONENT_SPAWN_MIN, OPPONENT_SPAWN_MAX, 0.0f);
}

void MediatorPVP1::Step() {
    if (currentPowerBombs->size() >= MAX_BOMBS) {
        return;
    }
    std::vector<Vector3> free;
    for (const Vector3& spawn : bombSpawns) {
        bool taken = false;
        for (const engine::Ref<PowerBomb>& ref : *currentPowerBombs) {
            const PowerBomb* bomb = ref.Get();
            if (bomb != nullptr &&
                (bomb->GetTransform()->GetPosition() - spawn).SqrMagnitude() < SPAWN_TAKEN_SQR_DISTANCE) {
                taken = true;
                break;
            }
        }
        if (!taken) {
            free.push_back(spawn);
        }
    }
    if (free.empty()) {
        return;
    }
    PowerBomb* bomb = CreatePowerBomb();
    if (bomb == nullptr) {
        return;
    }
    bomb->SetCollectable();
    currentPowerBombs->emplace_back(bomb);
    bomb->GetTransform()->SetPosition(
        free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))]);
}

void MediatorPVP1::Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody*) {
    engine::GameObject* other = collision.gameObject;
    VexaTarget* me = mainVexaTarget.Get();
    if (other == nullptr || other->GetLayer() != Layers::VexaSphere() || !HasPowerBomb(me)) {
        return;
    }
    VexaTarget* opponent = OpponentOf(other);
    if (opponent != nullptr && !opponent->isDead) {
        Kill(opponent, me);
        ++me->playerScore;
    }
}

void MediatorPVP1::PhysicalOpponent_OnSphereCollision(PhysicalOpponent* body, const engine::Collision& collision,
                                                      engine::Rigidbody*) {
    VexaTarget* opponent = OpponentOf(body);
    engine::GameObject* other = collision.gameObject;
    if (opponent == nullptr || other == nullptr || other->GetLayer() != Layers::VexaSphere() ||
        !HasPowerBomb(opponent)) {
        return;
    }
    VexaTarget* victim = OpponentOf(other);
    if (victim != nullptr) {
        if (victim->isDead) {
            victim = nullptr;
        }
    } else if (IsPlayerBall(other) && mainVexaTarget && !mainVexaTarget->isDead) {
        victim = mainVexaTarget.Get();
    }
    if (victim != nullptr && victim != opponent) {
        Kill(victim, opponent);
        ++opponent->playerScore;
    }
}

void MediatorPVP1::Gameplay_OnSphereDeath() {
    if (Gameplay* g = gameplay.Get()) {
        g->SetSpawnPoint(RandomPlayerSpawn());
    }
    if (HasPowerBomb(mainVexaTarget.Get())) {
        RemovePlayersBombs(mainVexaTarget.Get());
    }
}

void MediatorPVP1::PhysicalOpponent_OnSphereDeath(PhysicalOpponent* body) {
    VexaTarget* opponent = OpponentOf(body);
    if (opponent == nullptr) {
        return;
    }
    if (HasPowerBomb(opponent)) {
        RemovePlayersBombs(opponent);
    }
    ResetOpponent(opponent, RandomGridPose(OPPONENT_SPAWN_MIN, OPPONENT_SPAWN_MAX, 0.0f));
}

} // namespace Vexa
