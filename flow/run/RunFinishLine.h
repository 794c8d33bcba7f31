#pragma once
// The end of a run on the course: the finish gates (the run's own ends it; any other just brakes the ball, and
// leaving a gate closes its barrier behind it), the roulette (the ball stopped on the segment it hit, time slowed
// to a halt, the run's coins multiplied by the segment), and the finish flow that takes over once the run is over.

#include "core/OrientedPoint.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine {
class GameObject;
} // namespace engine

namespace Vexa {

class CoinsDisplay;
class FinishGate;
class Gameplay;
class MediatorGameFinish;
class RoulleteCollider;
class RunCounters;
class VexaTarget;

/// A run's finish gates, roulette and finish flow.
class RunFinishLine {
public:
    /// Seconds the roulette takes to slow time from 1 to 0 (out-sine, real time).
    static constexpr float ROULETTE_HALT_SECONDS = 2.0f;
    /// Seconds the coin counter waits before counting up to a roulette's product.
    static constexpr float ROULETTE_COUNT_DELAY = 0.5f;

    /// The live finish flow of this run, or null.
    std::shared_ptr<MediatorGameFinish> finishMediator;
    /// The roulette's slow-down to a halt.
    engine::Tween timeScaleTween;

    /// The ball entered a gate that is not the run's own: it brakes there and the camera turns to the gate.
    static void PassGate(Gameplay* gameplay);
    /// The ball at the run's own gate: its finish particles, the ball braked at brakePoint (world space) and the
    /// camera on the finish.
    static void BrakeAtFinish(FinishGate& gate, Gameplay* gameplay, const OrientedPoint& brakePoint);
    /// The ball left a gate during the run: the camera back to play and the barrier closed behind it.
    static void LeaveGate(FinishGate* gate, Gameplay* gameplay);
    /// The roulette collider other carries, when it is one (an obstacle tagged as a roulette), else null.
    static RoulleteCollider* RouletteOf(engine::GameObject* other);
    /// The ball hit roulette during the run: the segment lights, the ball stops on its snap point, time slows to a
    /// halt, confetti bursts at ball, the coins are multiplied, and counter (when shown) shows the multiplier at the
    /// segment and counts up to the product (coinValue each).
    void EnterRoulette(RoulleteCollider& roulette, Gameplay* gameplay, const VexaTarget* ball, RunCounters& counters,
                       CoinsDisplay* counter, int coinValue);
    /// Ends a slow-down still under way (time stays where it stood).
    void StopSlowDown() { timeScaleTween.Kill(); }
};

} // namespace Vexa
