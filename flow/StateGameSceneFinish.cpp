// The hosts of the career run's ways on: the finish's continuation and the bonus portal.
#include "flow/career/CareerScene.h"

#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/utils/TimeUtils.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/StateGame.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/Portals.h"
#include "level/Spawnpoints.h"

namespace Vexa {

// --- finish continuation ---

void CareerFinishScene::RestoreTimeScale() {
    // The slow-down ends before the scale is set, so that it can't change the restored 1
    // afterwards.
    game.finish.StopSlowDown();
    DromelX::TimeUtils::SetTimeScale(1.0f);
}

void CareerFinishScene::DropFinishFlow() {
    game.finish.finishMediator.reset();
}

void CareerFinishScene::AdvanceLevel() {
    if (LevelManager* m = game.levelManager()) {
        m->AdvanceCurrentLevel();
    }
}

// False means no level manager, and then never runs; the caller has to find its own way on.
bool CareerFinishScene::LoadLevels(std::function<void()> then) {
    LevelManager* m = game.levelManager();
    if (m == nullptr) {
        return false;
    }
    m->LoadLevels(std::move(then));
    return true;
}

// False without a hook, in which case neither callback is used; otherwise the hook's own answer.
bool CareerFinishScene::ShowPickGame(std::function<void(GameMode)> onPlay, std::function<void()> onContinue) {
    return game.showPickGame && game.showPickGame(std::move(onPlay), std::move(onContinue));
}

bool CareerFinishScene::SetNextDifficulty(int livesOnLevelFinish) {
    return game.SetCareerDifficulty(livesOnLevelFinish);
}

int CareerFinishScene::LivesOnLevelFinish() const {
    return game.livesOnLevelFinish;
}

// Takes one of two ways: the hook gets only the mode, the state machine only the state. The caller
// therefore has to pass a pair that belongs together.
void CareerFinishScene::EnterSideMode(GameMode mode, StateId state) {
    if (game.enterSideMode) {
        game.enterSideMode(mode);
    } else {
        Machine().ChangeState(state);
    }
}

void CareerFinishScene::ChangeToMenu() {
    game.ChangeToMenu();
}

// --- bonus portal ---

bool CareerPortalScene::HasRunLevel() const {
    return RunLevel() != nullptr;
}

// Gives the world positions of up to two portals and switches their colliders' objects off, so the
// ball no longer touches them. A portal without a collider is still listed.
std::vector<engine::Vector3> CareerPortalScene::TakeBonusPortals() {
    std::vector<engine::Vector3> positions;
    Level* level = RunLevel();
    if (level == nullptr) {
        return positions;
    }
    for (BonusLevelPortal* portal : {level->bonusLevelPortal, level->bonusLevelPortalGate}) {
        if (portal == nullptr) {
            continue;
        }
        positions.push_back(portal->GetTransform()->GetPosition());
        if (portal->theCollider != nullptr) {
            portal->theCollider->GetGameObject()->SetActive(false);
        }
    }
    return positions;
}

void CareerPortalScene::StopBall(const OrientedPoint& stop) {
    if (Gameplay* g = game.gameplay()) {
        g->StopSphere(true, stop);
    }
}

bool CareerPortalScene::PortalAsksReward() const {
    Level* level = RunLevel();
    return level != nullptr && level->IsRVBonusLevelPortal();
}

// Empty rather than zero when there is no ball, so the caller can tell that from a ball at the
// origin; StartPosition falls back to zero instead.
std::optional<engine::Vector3> CareerPortalScene::BallPosition() const {
    if (RunLevel() == nullptr || game.currentVexaTarget == nullptr) {
        return std::nullopt;
    }
    return game.currentVexaTarget->GetTransform()->GetPosition();
}

engine::Vector3 CareerPortalScene::StartPosition() const {
    Level* level = RunLevel();
    return level != nullptr ? game.ToWorld(level->GetStartSpawnPoint(engine::Space::Self)).position
                            : engine::Vector3::Zero();
}

std::vector<CareerBonusPortal::NumberedPoint> CareerPortalScene::SpawnpointPositions() const {
    std::vector<CareerBonusPortal::NumberedPoint> points;
    if (Level* level = RunLevel()) {
        for (Spawnpoint* spawnpoint : level->spawnpoints) {
            if (spawnpoint != nullptr) {
                // Taken to the world so that it can be measured against BallPosition.
                points.emplace_back(spawnpoint->spawnpointNumber, game.ToWorld(spawnpoint->spawnPoint).position);
            }
        }
    }
    return points;
}

// Keeps the way back in the shared data, because the run's own state is left for the detour. It
// reads the current level, so it belongs before LeaveForDetour. Without an environment setter the
// ID is stored as 0.
void CareerPortalScene::StoreResume(int spawnpointNumber) {
    Shared().resumeSpawnpointNumber = spawnpointNumber;
    EnvironmentSetter* setter = EnvironmentSetter::instance();
    Shared().resumeEnvironmentID = setter != nullptr ? setter->environmentID : 0;
    Shared().resumeLevelID = game.currentLevelID();
}

void CareerPortalScene::LeaveForDetour(float seconds) {
    // The callback holds this host, which must live until the fade ends. Without a UI the state
    // changes before Fade returns.
    Fade(seconds, [this] { Machine().ChangeState(StateId::GameBonusPortal); });
}

} // namespace Vexa
