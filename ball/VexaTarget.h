#pragma once
// The per-ball state record: one on every ball's object (the player's, each opponent's, each ghost's). The ball
// bodies and the run-record player write it; cameras, views, sounds, collectables, fall detectors and the modes
// read it, so nobody but the bodies touches a ball's physics.

#include "core/OrientedPoint.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Camera;
}

namespace Vexa {

class PhysicalSphere;
class PhysicalOpponent;
class VisualSphereBaseController;
class VisualSphereView;

/// Plain per-ball state; references are non-owning.
class VexaTarget : public engine::Behaviour {
public:
    /// Ground and air state of a ball.
    enum class StatesAir : int32_t { GROUND = 0, AIR_ASCENDING = 1, AIR_DESCENDING = 2 };
    /// Kind of the chosen ground contact.
    enum class GroundType : int32_t { TERRAIN = 0, PIPE = 1 };

    engine::Vector3 position;                             ///< Ball centre, metres.
    engine::Quaternion rotation;                          ///< Ball orientation.
    engine::Vector3 velocity;                             ///< Linear velocity, m/s.
    engine::Vector3 angularVelocity;                      ///< Spin, rad/s.
    engine::Vector3 relativeVelocity;                     ///< Velocity minus that of the moving object below, m/s.
    float relativeVelocityMagnitude = 0.0f;               ///< Length of relativeVelocity, m/s.
    engine::Vector3 heading = engine::Vector3::Forward(); ///< Unit travel direction times headingDirection.
    int32_t headingDirection = 1;                         ///< +1 forward, -1 reverse (button input modes).
    engine::Vector3 groundNormal = engine::Vector3::Up(); ///< Normal of the chosen ground contact.
    GroundType groundType = GroundType::TERRAIN;
    float velocityMagnitude = 0.0f;              ///< Speed, m/s.
    float velocityHorizontalSqrMagnitude = 0.0f; ///< x^2 + z^2 of the velocity, m^2/s^2.
    float sqrDistanceFromPlayer = 0.0f;          ///< Ghosts: squared distance from the player's ball, m^2.
    StatesAir stateAir = StatesAir::GROUND;
    bool isJumping = false;                     ///< Never set: every reader treats the ball as not jumping.
    bool isOnMovingObject = false;              ///< A Terrain Dynamic object is under the ball.
    bool isOnSlippery = false;                  ///< The ball touches an object tagged "Slippery".
    OrientedPoint snapLocation;                 ///< Pose of the last auto-brake with snap.
    engine::Ref<PhysicalSphere> physicalSphere; ///< The player's body behind the main target.
    engine::Ref<VisualSphereBaseController> visualSphereController; ///< The ball's view controller.
    engine::Ref<PhysicalOpponent> physicalOpponent;                 ///< An opponent's body.
    std::string playerName;                                         ///< Name shown over the ball.
    int32_t playerScore = 0;                                        ///< Arena goals.
    engine::Ref<engine::Component> powerBomb;                       ///< Bomb carried in an arena variant.
    float powerBombTime = 0.0f;                                     ///< Time the bomb was taken over, seconds.
    bool isDead = false;                                            ///< Knocked out in an arena variant.
    engine::Ref<engine::Component> deadBomb;                        ///< Bomb that knocked the ball out.
    OrientedPoint spawnPoint;                                       ///< An opponent's respawn pose.
    engine::Ref<engine::Component> playerProgress;                  ///< Arena progress marker.
    bool inRace = false;                                            ///< Takes part in a race ranking.
    float levelStartToFinishProgress = 0.0f;                        ///< 0 at the level start, 1 at the finish.
    int32_t inRacePosition = 0;                                     ///< Rank, 1 = leading.
    bool inRaceFinished = false;
    float inRaceFinishTime = -1.0f;           ///< Seconds; -1 until finished.
    engine::Ref<VisualSphereView> inRaceView; ///< The view that shows this racer.
    engine::Ref<engine::Component> agent;     ///< The machine-learning agent steering this ball.
    engine::Ref<engine::Camera> mainCamera;   ///< Camera the agent observes through.

    /// Race order: a missing x sorts first (both missing 0); else ascending progress, NaN before every number.
    static int CompareStartToFinishProgress(const VexaTarget* x, const VexaTarget* y);
};

} // namespace Vexa
