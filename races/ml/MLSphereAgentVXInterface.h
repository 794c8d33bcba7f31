#pragma once
// What the machine-learning environment asks of an agent that drives one ball; VexaTarget::agent holds it.

#include "core/OrientedPoint.h"

namespace Vexa {

/// The environment's view of an agent.
class MLSphereAgentVXInterface {
public:
    virtual ~MLSphereAgentVXInterface() = default;
    /// The agent's ball reached the finish since its last reset.
    virtual bool DidReachFinish() const = 0;
    /// The level and its camera paths are known: the agent resets itself.
    virtual void OnEnvironmentReady() = 0;
    /// Back to the start spawn point, counters cleared, ready to run.
    virtual void Reset() = 0;
    /// Puts the ball back at its current spawn point: at once when onEnvironmentReady, else queued.
    virtual void Respawn(bool onEnvironmentReady) = 0;
    /// Where the next respawn places the ball.
    virtual void SetCurrentSpawnPoint(const OrientedPoint& spawnPoint) = 0;
    /// Where a reset places the ball.
    virtual void SetStartSpawnPoint(const OrientedPoint& spawnPoint) = 0;
    /// Unhooks from the ball body and destroys the agent object.
    virtual void Destroy() = 0;
};

} // namespace Vexa
