/*
 * Handles what the ball meets at the end of the course. The gate operations are stateless: they
 * brake the ball, switch the camera mode or close the barrier. For the roulette, RouletteOf picks
 * the collider out of a hit object and EnterRoulette takes it from there, stopping the ball,
 * slowing time and multiplying the run's coins. The slow-down lives in timeScaleTween, so a later
 * call can stop it.
 */
#include "flow/run/RunFinishLine.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "core/utils/TimeUtils.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/finish/MediatorGameFinish.h"
#include "flow/run/RunCounters.h"
#include "level/FinishGate.h"
#include "core/GameConfig.h"
#include "level/PushObjects.h"
#include "level/ResourceHandler.h"
#include "ui/CoinsDisplay.h"

namespace Vexa {

namespace {
constexpr engine::Color MULTIPLIER_WHITE{1.0f, 1.0f, 1.0f, 1.0f};

void SetCamera(Gameplay* gameplay, CameraOperator::Mode mode) {
    if (gameplay != nullptr) {
        gameplay->SetCameraMode(static_cast<int>(mode));
    }
}
} // namespace

void RunFinishLine::PassGate(Gameplay* gameplay) {
    if (gameplay != nullptr) {
        // Unlike BrakeAtFinish, no brake point is given here: the flag is false and the pose is
        // none.
        gameplay->StopSphere(false, OrientedPoint::none());
        SetCamera(gameplay, CameraOperator::Mode::gate);
    }
}

void RunFinishLine::BrakeAtFinish(FinishGate& gate, Gameplay* gameplay, const OrientedPoint& brakePoint) {
    gate.PlayFinishParticles();
    if (gameplay != nullptr) {
        gameplay->StopSphere(true, brakePoint);
        SetCamera(gameplay, CameraOperator::Mode::gateFinish);
    }
}

void RunFinishLine::LeaveGate(FinishGate* gate, Gameplay* gameplay) {
    SetCamera(gameplay, CameraOperator::Mode::game);
    if (gate != nullptr) {
        gate->CloseBarrier();
    }
}

RoulleteCollider* RunFinishLine::RouletteOf(engine::GameObject* other) {
    // The layer and tag are checked before the component lookup, so ordinary obstacles are turned
    // away early.
    if (other == nullptr || other->GetLayer() != Layers::Obstacle() || !other->CompareTag("Roullete")) {
        return nullptr;
    }
    return other->GetComponent<RoulleteCollider>();
}

void RunFinishLine::EnterRoulette(RoulleteCollider& roulette, Gameplay* gameplay, const VexaTarget* ball,
                                  RunCounters& counters, CoinsDisplay* counter, int coinValue) {
    if (roulette.roullete != nullptr) {
        roulette.roullete->isActive = false;
    }
    roulette.ShowHighlight();
    if (roulette.snapPoint != nullptr && gameplay != nullptr) {
        // The stop pose lies half a unit from the snap point along the segment's own up axis, not
        // the world's, so it stays on the right side of a tilted segment.
        gameplay->StopSphere(true, OrientedPoint(roulette.snapPoint->GetPosition() + roulette.snapPoint->Up() * 0.5f,
                                                 roulette.snapPoint->GetRotation()));
        SetCamera(gameplay, CameraOperator::Mode::roullete);
    }
    // A slow-down still running would go on writing the time scale alongside the new one.
    timeScaleTween.Kill();
    // Runs on unscaled time because it drives the time scale itself; on scaled time it would slow
    // down with it and never reach 0. Nothing in this class raises the scale again afterwards.
    timeScaleTween =
        engine::Tweens::Value(1.0f, 0.0f, ROULETTE_HALT_SECONDS, [](float v) { DromelX::TimeUtils::SetTimeScale(v); })
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(engine::UpdateType::Unscaled);
    if (engine::GameObject* confetti = ResourceHandler::LoadParticleConfetti()) {
        if (ball != nullptr) {
            confetti->GetTransform()->SetPosition(ball->GetTransform()->GetPosition());
        }
    }
    // Multiplied before the early return, so the coins count even without a display, and before
    // the counter reads the product below.
    counters.Multiply(roulette.value);
    if (counter == nullptr) {
        return;
    }
    engine::Vector2 screen;
    CameraOperator* camera = gameplay != nullptr ? gameplay->GetCameraOperator() : nullptr;
    if (camera != nullptr && camera->theCamera && roulette.snapPoint != nullptr) {
        const engine::Vector3 p = camera->theCamera->WorldToScreenPoint(roulette.snapPoint->GetPosition());
        screen = {p.x, p.y};
    }
    counter->ShowMultiplier(roulette.value, MULTIPLIER_WHITE, screen);
    // Twelve coins on a segment of value 3 make 36; at a coinValue of 5 the counter runs up to
    // 180.
    counter->SetValueAnimated(counters.runCollectedCoins * coinValue, ROULETTE_COUNT_DELAY);
}

} // namespace Vexa
