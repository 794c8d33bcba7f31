/*
 * Measures idle time frame by frame and reports it through GameAnalyticsController once per
 * threshold passed. Activate arms or disarms the logger; Update then compares unscaled time with
 * idleTimeStart, while logsCount selects the next threshold. A pointer release or a moving ball
 * resets both. The static setters go through Instance and so create the logger when there is none,
 * except for the ball speed source, which is static itself.
 */
#include "services/IdleLoggerManager.h"

#include "core/utils/GameTimer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"
#include "services/GameAnalyticsController.h"

namespace Vexa {

IdleLoggerManager* IdleLoggerManager::Instance() {
    if (auto* existing = engine::Singleton<IdleLoggerManager>::Instance()) {
        return existing;
    }
    DromelX::GameTimer* timer = DromelX::GameTimer::Create("IdleLoggerManager");
    auto* logger = timer->GetGameObject()->AddComponent<IdleLoggerManager>();
    logger->timer = timer;
    engine::Singleton<IdleLoggerManager>::Set(logger);
    return logger;
}

void IdleLoggerManager::OnDestroy() {
    if (engine::Singleton<IdleLoggerManager>::Instance() == this) {
        engine::Singleton<IdleLoggerManager>::Forget();
    }
}

void IdleLoggerManager::SetSharedData(SharedData& value) {
    Instance()->shared = &value;
}

void IdleLoggerManager::SetActive(bool state, Source) {
    Activate(state, "unknown");
}

void IdleLoggerManager::Activate(bool state, const std::string& sourceName) {
    IdleLoggerManager* self = Instance();
    self->source = sourceName;
    self->isActive = state;
    // Arming starts the count afresh, so time spent disarmed is not taken for idleness.
    self->Restart();
}

void IdleLoggerManager::SetCheckpoint(int value) {
    Instance()->checkpoint = value;
}

void IdleLoggerManager::SetBallSpeedSource(std::function<float()> value) {
    ballSpeed = std::move(value);
}

void IdleLoggerManager::Restart() {
    idleTimeStart = engine::Time::UnscaledTime();
    logsCount = 0;
}

bool IdleLoggerManager::PrimaryPointerReleased() {
    if (engine::Input::GetMouseButtonUp(0)) {
        return true;
    }
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.fingerId == 0 && touch.phase == engine::TouchPhase::Ended) {
            return true;
        }
    }
    return false;
}

void IdleLoggerManager::Update() {
    if (!isActive) {
        return;
    }
    if (PrimaryPointerReleased()) {
        Restart();
    }
    if (ballSpeed && ballSpeed() > MOVING_SPEED) {
        Restart();
        return;
    }
    // After the fourth event logsCount is 4, which would index past the array; nothing more is
    // sent until a restart.
    if (logsCount >= static_cast<int>(std::size(THRESHOLDS))) {
        return;
    }
    const float threshold = THRESHOLDS[logsCount];
    // At most one event goes out per frame: if 25 seconds have passed while logsCount is 0, this
    // frame reports 10 and the next reports 20.
    if (engine::Time::UnscaledTime() - idleTimeStart > threshold) {
        GameAnalyticsController::Instance()->LogIdleGame(static_cast<int>(threshold), checkpoint);
        ++logsCount;
    }
}

} // namespace Vexa
