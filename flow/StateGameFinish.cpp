// The career run's end: the finish gate, the roulette, the bonus portal and the way back to the menu.
#include "flow/StateGame.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "flow/GameModesManager.h"
#include "flow/MediatorGameFinish.h"
#include "flow/PlayableModes.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/Portals.h"
#include "level/PushObjects.h"
#include "level/ResourceHandler.h"
#include "level/Spawnpoints.h"
#include "services/AdController.h"
#include "services/IdleLoggerManager.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/InGameSpheres.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/UI.h"

namespace Vexa {

FinishGate* StateGame::RunFinishGate() const {
    LevelManager* m = levelManager();
    return m != nullptr ? m->currentFinishGate() : nullptr;
}

void StateGame::OnFinishGateReached(FinishGate* gate) {
    gate->PlayFinishParticles();
    // The ball is braked onto the next level's start, where the next run begins.
    OrientedPoint stop = OrientedPoint::none();
    LevelManager* m = levelManager();
    if (Level* next = m != nullptr ? m->nextLevel() : nullptr) {
        engine::Transform* t = next->GetTransform();
        stop = OrientedPoint(t->GetLocalPosition(), t->GetLocalRotation())
                   .TransformOrientedPoint(next->GetStartSpawnPoint(engine::Space::Self));
    }
    if (Gameplay* g = gameplay()) {
        g->StopSphere(!stop.isNone(), stop);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gateFinish));
    }
}

void StateGame::FinishRun(bool atGate) {
    IdleLoggerManager::SetCheckpoint(FINISH_SPAWNPOINT);
    StateGameBase::FinishRun(atGate);
    if (atGate) {
        IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
    }
}

std::shared_ptr<MediatorGameFinish> StateGame::CreateFinishMediator() {
    return MediatorGameFinish::Create(shared, FinishScreens::ForUI(shared), counters.runCollectedCoins,
                                      counters.runCollectedKeys, [this] { OnFinishContinue(); });
}

void StateGame::OnFinishContinue() {
    finish.timeScaleTween.Kill();
    DromelX::TimeUtils::SetTimeScale(1.0f);
    if (economy() != nullptr) {
        economy()->FinishSession();
    }
    if (LevelManager* m = levelManager()) {
        m->AdvanceCurrentLevel();
    }
    gameState = GameState::preparing;
    finish.finishMediator.reset();
    if (TryShowPickGame()) {
        return;
    }
    if (LevelManager* m = levelManager()) {
        m->LoadLevels([this] { FinishContinueLevelsLoaded(); });
    } else {
        FinishContinueLevelsLoaded();
    }
}

bool StateGame::TryShowPickGame() {
    if (economy() == nullptr || (economy()->GetLastUnlockedLevel() - 1) % 5 != 0) {
        return false;
    }
    if (!showPickGame) {
        return false; // pick-a-game is the menu's flow; without it the run returns to the menu
    }
    return showPickGame([this](GameMode mode) { PickGame_OnPlay(mode); }, [this] { PickGame_OnContinue(); });
}

void StateGame::PickGame_OnContinue() {
    if (LevelManager* m = levelManager()) {
        m->LoadLevels([this] { FinishContinueLevelsLoaded(); });
    } else {
        FinishContinueLevelsLoaded();
    }
}

void StateGame::PickGame_OnPlay(GameMode gameMode) {
    const std::optional<StateId> state = StateForGameMode(gameMode);
    if (!state) {
        return;
    }
    std::function<void()> change = [this, state] { stateMachine.ChangeState(*state); };
    if (enterSideMode) {
        change = [this, gameMode] { enterSideMode(gameMode); };
    }
    if (economy() == nullptr || economy()->StartSession(-1, std::make_shared<GameObjective>(MissionTypes::NoMission)) !=
                                    StartSessionStatus::SUCCESS) {
        return;
    }
    if (UI* u = ui()) {
        u->ShowTransitionScreen(0.5f, change, false);
    } else {
        change();
    }
}

void StateGame::FinishContinueLevelsLoaded() {
    if (!SetCareerDifficulty(livesOnLevelFinish)) {
        engine::Log::Warning("[StateGame] No career level after the finish; back to the menu");
    }
    ChangeToMenu();
}

void StateGame::Gameplay_OnBonusLevelReached() {
    engine::Log::Info("Gameplay_OnBonusLevelReached ", engine::Time::TimeSinceStart());
    Level* level = currentLevel();
    if (level == nullptr || gameState != GameState::runInProgress) {
        return;
    }
    OrientedPoint stop = OrientedPoint::zero();
    for (BonusLevelPortal* portal : {level->bonusLevelPortal, level->bonusLevelPortalGate}) {
        if (portal == nullptr) {
            continue;
        }
        stop = OrientedPoint(portal->GetTransform()->GetPosition(), engine::Quaternion::Identity());
        if (portal->theCollider != nullptr) {
            portal->theCollider->GetGameObject()->SetActive(false);
        }
    }
    stop.position = stop.position + engine::Vector3::Up() * 0.5f;
    if (Gameplay* g = gameplay()) {
        g->StopSphere(true, stop);
    }
    if (!level->IsRVBonusLevelPortal()) {
        OnRewardedSuccess_BonusPortalLevel();
        return;
    }
    Economy* e = economy();
    if (e != nullptr && e->ConsumeRVTicket()) {
        if (UI* u = ui()) {
            u->ConsumeRVTicket(e->GetRVTickets(), [this] { OnRewardedSuccess_BonusPortalLevel(); });
        } else {
            OnRewardedSuccess_BonusPortalLevel();
        }
        return;
    }
    RequestRewarded(Dromel::AdPlacement::Bonus_Portal_Level, &waitingForBonusPortalLevel);
}

void StateGame::OnRewardedSuccess_BonusPortalLevel() {
    IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
    gameState = GameState::preparing;
    if (economy() != nullptr) {
        economy()->FinishSession();
    }
    Level* level = currentLevel();
    int best = 0;
    if (level != nullptr && currentVexaTarget != nullptr) {
        const engine::Vector3 ball = currentVexaTarget->GetTransform()->GetPosition();
        float bestDistance = (ToWorld(level->GetStartSpawnPoint(engine::Space::Self)).position - ball).SqrMagnitude();
        for (Spawnpoint* spawnpoint : level->spawnpoints) {
            if (spawnpoint == nullptr) {
                continue;
            }
            const float d = (ToWorld(spawnpoint->spawnPoint).position - ball).SqrMagnitude();
            if (d < bestDistance) {
                bestDistance = d;
                best = spawnpoint->spawnpointNumber;
            }
        }
    }
    shared.resumeSpawnpointNumber = best;
    EnvironmentSetter* setter = EnvironmentSetter::instance();
    shared.resumeEnvironmentID = setter != nullptr ? setter->environmentID : 0;
    shared.resumeLevelID = currentLevelID();
    const auto change = [this] { stateMachine.ChangeState(StateId::GameBonusPortal); };
    if (UI* u = ui()) {
        u->ShowTransitionScreen(0.3f, change, false);
    } else {
        change();
    }
}

} // namespace Vexa
