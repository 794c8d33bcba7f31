/*
 * Steers a ball agent whose lead over the player is paid for with weaker ball limits. Each physics
 * step checks for a fall, fetches and shifts the guide point, measures the movement, sets the
 * handicap and scores the progress. The random values link two paths: OnActionReceived draws them,
 * and the next PhysicsStep uses the sideways one on the guide. Respawning is left to the base
 * class, which calls back into AfterRespawn.
 */
#include "races/ml/MLSphereAgentVXFollowRace.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "races/ml/AIInputProcessorML.h"
#include "races/ml/MLEnvironmentControllerVXAbstract.h"

#include <algorithm>

namespace Vexa {

using engine::Vector3;

// The multiplier scales all three limits. Reset then respawns the agent, and for a follower
// outside training the forced handicap writes the same limits again, so the multiplier lasts only
// for mock agents, in training or without a player to follow.
void MLSphereAgentVXFollowRace::OnEnvironmentReady() {
    const float m = setRandomSpeedOnAgent ? engine::Random::Range(0.87f, 1.0f) : slowFactor;
    if (showDebug) {
        engine::Log::Info("speedMultiplier:", m);
    }
    if (PhysicalOpponent* body = vexaTarget ? vexaTarget->physicalOpponent.Get() : nullptr) {
        body->maxTopSpeed = m * GameConfig::TOPSPEED_MAX;
        body->topSpeed = m * GameConfig::TOPSPEED_MAX;
        body->handling = m * GameConfig::HANDLING_MAX;
    }
    Reset();
}

// Leaves out the base's refresh of the sphere properties and ground mask.
void MLSphereAgentVXFollowRace::OnEpisodeBegin() {
    BeginTrainingEpisode();
}

void MLSphereAgentVXFollowRace::PhysicsStep() {
    VexaTarget* target = vexaTarget.Get();
    MLEnvironmentControllerVXAbstract* env = environmentController;
    // A fall is reported once; the steps after it run on until the respawn (actions stay ignored).
    if (!hasFallen && target->position.y < env->LowestYInLevel() - 1.0f) {
        DidFall();
        return;
    }
    UpdateAgentRotation();
    if (isMockAgent) {
        CheckIfMockAgentNeedsToFall();
    }
    const Vector3 position = target->position;
    env->GetNextPointPositionAndDirection(position, nextGuidePosition, nextGuideDirection, nextGuideIsOnGround,
                                          pathIndex, pointIndex, isFollowingPlayer);
    // The cross product gives a horizontal unit vector across the track: for a guide direction of
    // +z it is -x, so a multiplier of 0.5 moves the guide 0.5 m towards -x. It must come before
    // MeasureStep, which measures to the shifted point.
    if (fuzzyInput > 0.0f) {
        const Vector3 side = Vector3::Cross(nextGuideDirection, Vector3::Up()).Normalized();
        nextGuidePosition = nextGuidePosition + side * perpendicularOffsetMultiplier;
    }
    MeasureStep(position);
    if (showDebug) {
        DrawStepDebug();
    }
    // Uses the positions stored by an earlier step, since they are refreshed only at the end of
    // this one. During a jump both stay frozen and so does the gap.
    const float z = lastGroundedPosition.z - playerPositionWhenLastGrounded.z;
    ReEvaluateHandlingBasedOnDistanceToPlayer(z, false);
    aheadOfPlayer01 = std::clamp(z / AHEAD_OF_PLAYER_RANGE, 0.0f, 1.0f);
    // The earlier agent scores its progress in races too (harmless: nobody reads the reward there).
    AddProgressReward();
    // Counted after the reward, so the first arrival at a point is still scored as unvisited.
    IncreaseGuideScore(pathIndex, pointIndex);
    if (isFollowingPlayer && trainingMode) {
        AddReward(closeToPlayerScore01 * FOLLOW_REWARD);
        RecordStatistic("Follow Reward", closeToPlayerScore01 * FOLLOW_REWARD);
    }
    if (!target->isJumping) {
        lastGroundedPosition = position;
        playerPositionWhenLastGrounded = env->GetNextPlayerPosition();
    }
}

void MLSphereAgentVXFollowRace::OnActionReceived(std::span<const float> actions) {
    if (isResetting || hasFallen || actions.size() < 2 || !InputProcessorML) {
        return;
    }
    const float a0 = std::clamp(actions[0], -1.0f, 1.0f);
    const float a1 = std::clamp(actions[1], -1.0f, 1.0f);
    float forward = a0;
    float right = a1;
    // Fuzzy input takes precedence over the mock agent's slowing. Each redraw moves the stamp on
    // by up to 2 s, and between redraws the same distortion holds. fuzzyInput sets the blend: at
    // 0.5 with xValue 0.2, forward becomes a0 * (1 - 0.5 * 0.8) = 0.6 a0. yValue stays at 0.5 or
    // above, so sideways control loses at most half.
    if (fuzzyInput != 0.0f) {
        const double gameTime = environmentController != nullptr ? environmentController->SceneTime() : 0.0;
        if (lastChangeTimestamp < gameTime) {
            xValue = engine::Random::Value();
            yValue = engine::Random::Value() * 0.5f + 0.5f;
            perpendicularOffsetMultiplier = fuzzyInput * (1.0f - 2.0f * engine::Random::Value());
            lastChangeTimestamp += 2.0 * engine::Random::Value();
        }
        const float c = std::clamp(fuzzyInput, 0.0f, 1.0f);
        forward = a0 + (a0 * xValue - a0) * c;
        right = a1 + (a1 * yValue - a1) * c;
    } else if (isMockAgent) {
        forward = a0 * slowFactor;
        right = a1 * slowFactor;
    }
    InputProcessorML->ReceiveControl(forward, right);
}

void MLSphereAgentVXFollowRace::Heuristic(std::span<float> actionsOut) {
    MLSphereAgentVXFollowRaceV1::Heuristic(actionsOut);
    if (actionsOut.size() >= 2) {
        actionsOut[0] *= slowFactor;
        actionsOut[1] *= slowFactor;
    }
}

// A lead of 30 m gives x = (30 + 10) / 80 = 0.5 and, with handicap01 0.5, d = 0.25. Handling then
// falls to 1 - 0.25 * 0.6 = 0.85 of its maximum, maxTopSpeed to 0.9 and topSpeed to 0.93. From 70
// m on the handicap grows no further. maximumHandicapDistance must stay above
// distanceToStartHandlingDecay, as their difference is the divisor.
void MLSphereAgentVXFollowRace::ReEvaluateHandlingBasedOnDistanceToPlayer(float z, bool forced) {
    if (!isFollowingPlayer || trainingMode || isMockAgent) {
        return;
    }
    // Five calls only count up and the sixth evaluates; a forced call evaluates at once and
    // restarts the count.
    if (!forced) {
        if (currentFrame <= 4) {
            ++currentFrame;
            return;
        }
    }
    currentFrame = 0;
    const float x =
        z <= distanceToStartHandlingDecay
            ? 0.0f
            : std::clamp((z - distanceToStartHandlingDecay) / (maximumHandicapDistance - distanceToStartHandlingDecay),
                         0.0f, 1.0f);
    const float d = std::clamp(x * handicap01, 0.0f, 1.0f);
    PhysicalOpponent* body = vexaTarget ? vexaTarget->physicalOpponent.Get() : nullptr;
    if (body == nullptr) {
        return;
    }
    const float h = GameConfig::HANDLING_MAX;
    const float t = GameConfig::TOPSPEED_MAX;
    body->handling = h + d * (h * minimumHandling01 - h);
    body->maxTopSpeed = t + d * (t * minimumMaxTopSpeed01 - t);
    body->topSpeed = t + d * (t * minimumSpeed01 - t);
}

// Decay starts at -10 m, so even a gap of 0 gives d = 10 / 80 * 0.5 = 0.0625, and handling
// restarts at 0.9625 of its maximum.
void MLSphereAgentVXFollowRace::AfterRespawn() {
    ReEvaluateHandlingBasedOnDistanceToPlayer(0.0f, true);
}

void MLSphereAgentVXFollowRace::Reset() {
    // The fuzzy values are drawn again at each action until the stamp has caught up with the game time.
    lastChangeTimestamp = 0.0;
    MLSphereAgentVXFollowRaceV1::Reset();
}

} // namespace Vexa
