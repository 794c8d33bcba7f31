#pragma once
// The bonus portal of a career level. Reaching it during the run stops the ball on it (its colliders off); a
// portal that asks for a reward is paid with an RV ticket or the Bonus_Portal_Level video, any other leads on at
// once. Leaving ends the session and stores where the run is to resume: the spawnpoint nearest to the ball (the
// level's start counting as number 0), the world shown and the level. StateGame owns one; CareerScene hosts it.

#include "core/OrientedPoint.h"
#include "engine/math/Vector3.h"
#include "flow/StateGameBase.h"
#include "flow/career/CareerHost.h"

#include <optional>
#include <utility>
#include <vector>

namespace Vexa {

/// The career run's bonus portal and the hand-over to its detour.
class CareerBonusPortal {
public:
    using GameState = StateGameBase::GameState;
    /// Height above the portal at which the ball is stopped, world units.
    static constexpr float STOP_HEIGHT = 0.5f;
    /// Seconds of the fade into the detour.
    static constexpr float DETOUR_FADE = 0.3f;

    /// A spawnpoint's number and its world position.
    using NumberedPoint = std::pair<int, engine::Vector3>;

    /// What the portal reads and drives: the run level's portals and spawnpoints, the ball and the resume data.
    class Host : public CareerHost {
    public:
        virtual bool HasRunLevel() const = 0;
        /// The world positions of the level's portal and then its portal gate (those it has); their colliders off.
        virtual std::vector<engine::Vector3> TakeBonusPortals() = 0;
        /// The ball stopped and snapped onto stop.
        virtual void StopBall(const OrientedPoint& stop) = 0;
        /// Whether the level's portal asks for a reward.
        virtual bool PortalAsksReward() const = 0;
        /// The ball's world position, none without a level or a ball.
        virtual std::optional<engine::Vector3> BallPosition() const = 0;
        /// The level's start and its spawnpoints (in list order), in world space.
        virtual engine::Vector3 StartPosition() const = 0;
        virtual std::vector<NumberedPoint> SpawnpointPositions() const = 0;
        /// The resume data for the detour: the spawnpoint, the world shown now and the career level left.
        virtual void StoreResume(int spawnpointNumber) = 0;
        /// Behind a fade of seconds into the bonus portal's detour.
        virtual void LeaveForDetour(float seconds) = 0;
    };

    explicit CareerBonusPortal(Host& host) : host(host) {}

    /// A rewarded video for the portal is being waited on.
    bool waitingForBonusPortalLevel = false;

    /// The ball entered the level's bonus portal.
    void Gameplay_OnBonusLevelReached();
    /// The portal is paid (or free): the run is left for the detour.
    void OnRewardedSuccess_BonusPortalLevel();

    /// The number of the candidate nearest to ball: the start (number 0) first, then each spawnpoint in order,
    /// which replaces the best only when strictly nearer.
    static int NearestSpawnpoint(engine::Vector3 ball, engine::Vector3 start, const std::vector<NumberedPoint>& points);

private:
    Host& host;
};

} // namespace Vexa
