#pragma once
// The earlier follow agent, chosen by agent version "old" (the training scene can pick it; races use the current
// one). Same observation and actions, so it runs the same networks; it paces itself with a handicap on its ball's
// limits (evaluated every sixth step, by how far it is ahead of the player) instead of human-like spells and a
// leash, distorts its actions and guide point with random "fuzzy" values, scores its progress even outside
// training, and reports a fall only on the step that detects it.

#include "races/ml/MLSphereAgentVXFollowRaceV1.h"

namespace Vexa {

/// The earlier follow agent.
class MLSphereAgentVXFollowRace : public MLSphereAgentVXFollowRaceV1 {
public:
    bool setRandomSpeedOnAgent = false;
    float fuzzyInput = 0.0f;
    float slowFactor = 1.0f;
    float xValue = 0.0f;
    float yValue = 0.0f;
    double lastChangeTimestamp = 0.0;
    float perpendicularOffsetMultiplier = 0.0f;
    float handicap01 = 0.5f;
    int32_t currentFrame = 0;
    float distanceToStartHandlingDecay = -10.0f;
    float maximumHandicapDistance = 70.0f;
    float minimumSpeed01 = 0.72f;
    float minimumHandling01 = 0.4f;
    float minimumMaxTopSpeed01 = 0.6f;

    void OnEnvironmentReady() override;
    void Reset() override;
    void OnEpisodeBegin() override;
    void OnActionReceived(std::span<const float> actions) override;
    void Heuristic(std::span<float> actionsOut) override;
    /// The handicap: the ball's limits eased towards their minimum shares as the agent gets ahead.
    void ReEvaluateHandlingBasedOnDistanceToPlayer(float zDistanceToPlayer, bool forced) override;

protected:
    void PhysicsStep() override;
    int RespawnClockIndex() const override { return 1; }
    void AfterRespawn() override;
};

} // namespace Vexa
