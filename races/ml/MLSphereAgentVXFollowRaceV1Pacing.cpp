// The follow agent's pacing against the reference player: human-like slow spells and a drifting line while it
// is ahead, and the distance leash. The handicap (playerDistanceSpeedCurveFactor, and the two variations the
// environment sets from the fuzzy value) sets how strongly each acts; at 0 the agent drives flat out on the
// ideal line. Timers run on the environment's simulated unscaled clock.
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace Vexa {

using engine::Vector3;

// Multiplies both pacing factors into the body's limits, so each evaluator can change its own
// factor and call this without losing the other's. A human-like factor of 0.7 with a leash factor
// of 0.8 leaves 56 % of the maximum. A mock agent takes its configured speed factor in place of
// the leash. Without a target or body nothing happens.
void MLSphereAgentVXFollowRaceV1::UpdatePhysicalSphereProperties() {
    PhysicalOpponent* body = vexaTarget ? vexaTarget->physicalOpponent.Get() : nullptr;
    if (body == nullptr) {
        return;
    }
    const float f = isMockAgent ? mockPlayerMaxSpeedFactor : playerDistanceSpeedFactor;
    body->handling = humanlikeSpeedFactor * GameConfig::HANDLING_MAX * f;
    body->maxTopSpeed = humanlikeSpeedFactor * f * GameConfig::TOPSPEED_MAX;
    body->topSpeed = body->maxTopSpeed;
}

void MLSphereAgentVXFollowRaceV1::ReEvaluateHandlingBasedOnDistanceToPlayer(float zDistanceToPlayer, bool forced) {
    if (!humanlikeBehaviour) {
        return;
    }
    const double now = Now();
    // Both fields start at -3.4028235e38, so the first call passes unforced. Later calls wait
    // until the current spell has run out.
    if (!(now - choseToGoCrazyTimeLastEvaluated > crazyDuration) && !forced) {
        return;
    }
    choseToGoCrazyTimeLastEvaluated = now;
    crazyDuration = engine::Random::Range(2, 6);
    if (isMockAgent) {
        humanlikeSpeedFactor = engine::Random::Range(0.7f, 1.0f);
    } else {
        if (zDistanceToPlayer > 20.0f) {
            const float u = engine::Random::Value();
            // Half the draws give no sideways step, about 30 % a random one up to half size, and
            // about 20 % the full one.
            const float e = u > 0.8f ? 1.0f : (u > 0.5f ? engine::Random::Value() * 0.5f : 0.0f);
            humanlikeLateralErrorStep = e * humanlikeLateralErrorVariation;
        } else {
            humanlikeLateralErrorStep = 0.0f;
        }
        if (zDistanceToPlayer > 5.0f) {
            const float u = engine::Random::Value();
            float target;
            if (u > 0.9f) {
                target = 0.3f;
            } else if (u > 0.75f) {
                target = 0.5f;
            } else if (u > 0.5f) {
                target = 0.7f;
            } else {
                target = engine::Random::Range(0.8f, 1.0f);
            }
            // Blends from full speed towards the target by the variation: target 0.3 with
            // variation 0.5 gives 0.65, and variation 0 keeps 1.
            humanlikeSpeedFactor = 1.0f + (target - 1.0f) * std::clamp(humanlikeSpeedVariation, 0.0f, 1.0f);
        } else {
            // Within 5 m, or behind the player, the random spell length is replaced by a fixed 5 s
            // at full speed.
            crazyDuration = 5.0;
            humanlikeSpeedFactor = 1.0f;
        }
    }
    UpdatePhysicalSphereProperties();
}

void MLSphereAgentVXFollowRaceV1::ReEvaluateSpeedBasedOnDistanceToPlayer(float zDistanceToPlayer, bool forced) {
    if (!adjustSpeedOnPlayerDistance || isMockAgent || trainingMode || !isFollowingPlayer) {
        return;
    }
    const double now = Now();
    if (!forced && !(now - timeWhenLastEvaluatedAcceleration > dogleashDuration)) {
        return;
    }
    timeWhenLastEvaluatedAcceleration = now;
    // The wait grows with the lead: 1 s when level or behind, 3.5 s at 5 m, 6 s from 10 m on.
    dogleashDuration = 1.0 + 5.0 * std::clamp(zDistanceToPlayer / 10.0f, 0.0f, 1.0f);
    float b;
    if (zDistanceToPlayer < 0.0f) {
        b = 1.0f;
    } else if (zDistanceToPlayer < 20.0f) {
        // A new length per evaluation varies the response to the same lead: 12 m reads the curve
        // at 0.8 for length 15, but at 1.2 for length 10.
        dogleashLength = static_cast<float>(engine::Random::Range(10, 20));
        b = playerDistanceSpeedCurve.Evaluate(zDistanceToPlayer / dogleashLength);
    } else {
        b = std::clamp(zDistanceToPlayer / 30.0f, 0.0f, 1.0f);
    }
    // The handicap scales the slowdown: b = 0.8 with a curve factor of 0.5 gives 0.9.
    playerDistanceSpeedFactor = 1.0f + (b - 1.0f) * std::clamp(playerDistanceSpeedCurveFactor, 0.0f, 1.0f);
    UpdatePhysicalSphereProperties();
    DebugSpeedBasedOnDistance(playerDistanceSpeedFactor);
}

void MLSphereAgentVXFollowRaceV1::ApplyLateralError(Vector3 raw) {
    const float step = humanlikeLateralErrorStep;
    // Drift advances once per new guide point; without the distance test it would build up on
    // every physics step spent heading for the same point.
    if (humanlikeBehaviour && step > 0.0f && (raw - prevNextGuidePosition).SqrMagnitude() >= 1e-10f) {
        prevNextGuidePosition = raw;
        const int k = engine::Random::Range(1, 3);
        const float g = step * static_cast<float>(2 * k - 1);
        const float old = lateralDelta;
        lateralDelta = old + g;
        const Vector3 side = Vector3::Cross(nextGuideDirection, Vector3::Up()).Normalized();
        const auto groundAhead = [&](Vector3 point) {
            // Probes one unit further along the path, so a shifted point just before an edge is
            // rejected too.
            return engine::Physics::Raycast(point + nextGuideDirection, Vector3::Down(), 3.0f, groundLayerMask);
        };
        nextGuidePosition = raw + side * lateralDelta;
        if (groundAhead(nextGuidePosition)) {
            return;
        }
        // Steps the other way from the old offset, not from the rejected one: 0.5 with a step of
        // 0.2 tries 0.7, then 0.3.
        lateralDelta = old - g;
        nextGuidePosition = raw + side * lateralDelta;
        if (groundAhead(nextGuidePosition)) {
            return;
        }
        // No ground on either side: return to the ideal line and start the drift again from zero.
        nextGuidePosition = raw;
        lateralDelta = 0.0f;
    } else if (step == 0.0f) {
        // lateralDelta is kept here, so a later drifting spell continues from the earlier offset.
        nextGuidePosition = raw;
    }
    // Otherwise the same guide point as before: keep the shifted point of the earlier step.
}

} // namespace Vexa
