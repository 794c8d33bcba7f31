#pragma once
// The follower: the computer opponents of the play-test mode. It keeps close to the player by steering towards
// the camera-path point a few points ahead of the player, and when it falls more than 20 units behind it is put
// back onto the path a few points behind the player. Its difficulty (0..1) sets how often the waypoint is
// refreshed and how hard it pushes.

#include "races/records/AIInputProcessor.h"

#include "engine/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace Vexa {

class Level;
class PhysicalOpponent;
class PowerBomb;
class VexaTarget;

/// Follows the player along the level's camera paths.
class AIInputProcessorGhost : public AIInputProcessor {
public:
    /// Decision state of the ball-kick steering; the follower only resets it.
    enum class State : int32_t {
        Start = 0,
        PositionForGoal = 1,
        KickForGoal = 2,
        PositionForDefense = 3,
        KickForDefense = 4
    };

    /// Squared distance from the player beyond which the follower is put back behind the player, m^2 (20 m).
    static constexpr float CATCH_UP_SQR_DISTANCE = 400.0f;

    engine::Ref<VexaTarget> vexaTargetPlayer;       ///< The player's ball.
    engine::Ref<VexaTarget> vexaTargetSelf;         ///< This opponent's ball.
    engine::Ref<Level> level;                       ///< Level whose camera paths guide the follower.
    engine::Ref<PhysicalOpponent> physicalOpponent; ///< The body this source drives.
    float evadedPlayerTime = 0.0f;
    engine::Vector3 currentWayPoint;                       ///< Point the follower steers to, world space.
    std::vector<engine::Vector3> wayPoints;                ///< Bomb game: the arena's roaming points, world space.
    std::vector<engine::Ref<PowerBomb>> currentPowerBombs; ///< Bomb game: the bombs in play.
    std::vector<engine::Ref<VexaTarget>> players;          ///< Bomb game: every ball, this one included.
    engine::Ref<VexaTarget> followTarget;                  ///< Bomb game: the ball chased with a bomb.
    float lastUpdateTime = 0.0f;                           ///< Game time of the last waypoint refresh, seconds.
    engine::Vector3 goalPosition{0.0f, 0.0f, -16.0f};
    State state = State::Start;
    float difficulty = 0.0f; ///< 0..1 (clamped where used).
    bool isActive = false;   ///< Works only after the body's first reset.
    int32_t pointOffset = 5; ///< Path points between the player and the waypoint.

    /// Back to the spawn point's waypoint, active.
    void Reset() override;
    /// Picks pointOffset from 3 to 24, then refreshes the waypoint.
    void OnStart() override;
    /// Refreshes the waypoint as often as the difficulty asks and writes the push towards it.
    void OnUpdate() override;
    /// Puts a far follower back behind the player and moves the waypoint ahead of the player.
    void UpdateCurrentWaypoint();
    /// The camera-path point offset points from the path point nearest the position, world space.
    bool GetClosestPoint(engine::Vector3 targetPosition, int32_t offset, engine::Vector3& point) const;
    /// The path direction at that point; zero when no path point is near.
    engine::Vector3 GetDirection(engine::Vector3 targetPosition, int32_t offset) const;
    /// Bomb-game steering, first form: a new aim every 0.5 s (UpdateCurrentWaypoint_PVP1), then a push of
    /// (aim - self) times 0..19, at most 0..29 long.
    void Update_PVP1();
    /// Bomb-game steering, second form: a new aim (UpdateCurrentWaypointPVP2) on reaching the old one without a
    /// bomb (within squared distance 3) or every 0.3 s with one; a push of (aim - self) times 5..19, at most 0..49
    /// long with a bomb and 0..29 without.
    void UpdatePVP2();
    /// With a bomb: chase the player. Without, while the player has none: a free bomb. Otherwise a roaming point,
    /// only those on this ball's side of the player while the player lives with a bomb. No candidate keeps the aim.
    void UpdateCurrentWaypoint_PVP1();
    /// With a bomb: chase followTarget (chosen again when it is gone or has a bomb). Without: a roaming point as in
    /// the first form. No candidate keeps the aim.
    void UpdateCurrentWaypointPVP2();
    /// A random ball of players that is not this one and has no bomb; none when there is no such ball.
    VexaTarget* FindFollowTarget() const;

    /// A debug marker object made on first access.
    engine::GameObject* GetWaypointMarker();

    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> waypointMarker;
};

} // namespace Vexa
