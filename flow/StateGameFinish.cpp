// The career run's end at its finish gate or a roulette; the way on from there and the bonus portal are
// CareerFinishContinue's and CareerBonusPortal's.
#include "flow/StateGame.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "engine/scene/Transform.h"
#include "flow/finish/FinishScreens.h"
#include "flow/finish/MediatorGameFinish.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "services/IdleLoggerManager.h"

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

} // namespace Vexa
