#pragma once
// The base through which agents hold their environment: guide points on the level's camera paths, the reference
// player's position, spawn points, the level's height and length, and the events agents raise. The operations an
// environment must override log "Virtual method, should not be called!" when they are reached on the base.

#include "core/OrientedPoint.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
}

namespace Vexa {

class PointsPath;
class VexaTarget;

/// The environment as agents see it.
class MLEnvironmentControllerVXAbstract : public engine::Behaviour {
public:
    using MockPlayerReacheSpawnpoint = engine::Delegate<engine::Collider*>;
    using MockPlayerReacheFinish = engine::Delegate<>;

    /// Point index reported when the closest path point is the path's last.
    static constexpr int32_t PATH_END_INDEX = 2147483647;

    virtual void ResetEnvironment() = 0;
    virtual OrientedPoint GetSpawnPointByIndex(int index) = 0;
    /// The next guide point after the closest path point to targetPosition; see the environment.
    virtual int32_t GetNextPointPositionAndDirection(engine::Vector3 targetPosition, engine::Vector3& position,
                                                     engine::Vector3& direction, bool& isOnGround,
                                                     bool isFollowingPlayer) = 0;
    virtual void GetNextPointPositionAndDirection(engine::Vector3 targetPosition, engine::Vector3& position,
                                                  engine::Vector3& direction, bool& isOnGround, int32_t& pathIndex,
                                                  int32_t& pointIndex, bool isFollowingPlayer);
    virtual void OnSphereAgentFinished(VexaTarget* vexaTarget, bool isMockAgent);
    virtual void OnSphereAgentSpawnpointReached(VexaTarget* vexaTarget, engine::Collider* spawnPointCollider,
                                                bool isMockPlayer);
    virtual void OnSphereAgentFall(VexaTarget* vexaTarget);
    virtual int32_t GetNextPlayerIndex() = 0;
    virtual engine::Vector3 GetNextPlayerPosition() = 0;
    /// Height below which (minus a margin of 1) an agent's ball counts as fallen, metres.
    virtual float LowestYInLevel() const { return lowestYInLevel; }
    virtual void SetLowestYInLevel(float value) { lowestYInLevel = value; }
    /// Largest z the course reaches, metres (the name is spelled so).
    virtual float LervelZLength() const { return levelZLength; }
    virtual void SetLervelZLength(float value) { levelZLength = value; }
    virtual int32_t GetSpawnpointIndex(engine::Collider* collider, bool isPlayer) = 0;
    virtual std::vector<std::shared_ptr<PointsPath>>* GetCameraPaths();

    /// Unscaled seconds of simulation: advanced by the environment once per physics step (1/60 s at any time
    /// scale), so a headless run faster than real time keeps every timer right.
    virtual double UnscaledTime() const { return 0.0; }
    /// Scaled seconds of simulation since the environment was made (the physics steps' scaled lengths).
    virtual double SceneTime() const { return 0.0; }
    /// Unscaled time of the last queued respawn carried out, shared by the agents of one class (index 0 the
    /// current agent, 1 the earlier one) so that queued respawns are spaced.
    double lastRespawnTime[2] = {-3.4028235e38, -3.4028235e38};

    engine::Event<engine::Collider*> OnMockPlayerReachedSpawnpoint;
    engine::Event<> OnMockPlayerReacheFinish;

protected:
    float lowestYInLevel = 0.0f;
    float levelZLength = 0.0f;
};

} // namespace Vexa
