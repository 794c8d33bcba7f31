#pragma once
// The steering source of the arena opponent: it heads for a point behind the arena ball as seen from the goal it
// attacks, pushes the ball towards that goal, and after dribbling for a while swings wide and comes around again.
// One parameter, difficulty (0 easiest .. 1 hardest), sets how often it re-aims, how long it keeps the ball, how
// close it turns in behind the ball and how hard it pushes. The arena state adds it to the opponent's object.

#include "engine/math/Vector3.h"
#include "races/records/AIInputProcessor.h"

#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vexa {

class PowerBomb;
class VexaTarget;

/// The arena AI.
class AIInputProcessorPVP : public AIInputProcessor {
public:
    /// Phases of the AI; only Start is ever set.
    enum class State : int32_t {
        Start = 0,
        PositionForGoal = 1,
        KickForGoal = 2,
        PositionForDefense = 3,
        KickForDefense = 4
    };

    /// Below this distance from the ball the AI starts conducting it, metres.
    static constexpr float CONDUCT_START_DISTANCE = 1.5f;
    /// Above this distance it stops conducting (hysteresis with the start distance), metres.
    static constexpr float CONDUCT_END_DISTANCE = 1.6f;

    VexaTarget* vexaTargetPlayer = nullptr; ///< The player's ball; not owned.
    VexaTarget* vexaTargetSelf = nullptr;   ///< The AI's own ball; its spawn point gives the play height.
    engine::Vector3 currentWayPoint;        ///< The world point the AI steers to.
    /// Bomb games: the roaming points, world space, and the bomb and ball lists of the game, shared with the
    /// mediator that runs it (the lists outlive it). The arena rule reads none of them.
    std::vector<engine::Vector3> wayPoints;
    std::shared_ptr<const std::vector<engine::Ref<PowerBomb>>> currentPowerBombs;
    std::shared_ptr<const std::vector<engine::Ref<VexaTarget>>> players;
    float lastUpdateTime = 0.0f; ///< Game time the waypoint was last chosen, seconds.
    /// The goal the AI attacks (the player's side); Reset puts it at the spawn height.
    engine::Vector3 goalPosition{0.0f, 0.0f, -16.0f};
    State state = State::Start;
    engine::Vector3 ballPos;              ///< Arena ball this frame, flattened to the spawn height.
    engine::Vector3 selfPos;              ///< Own position this frame, flattened to the spawn height.
    float currentWayPointDistance = 0.0f; ///< From selfPos to the waypoint at the frame's start, metres.
    float ballDistance = 0.0f;            ///< From selfPos to ballPos, metres.
    bool ballConduct = false;             ///< Close enough to be dribbling the ball.
    float ballConductStart = 0.0f;        ///< Game time the current dribble began, seconds.
    float difficulty = 0.0f;              ///< Skill, 0 .. 1.

    void OnStart() override;
    void OnUpdate() override;
    /// Back to Start, waypoint on the own spawn, goal at the spawn height.
    void Reset() override;
    /// Chooses currentWayPoint from the arena ball, the goal and the own position.
    void UpdateCurrentWaypoint();

    /// Seconds of dribbling after which the AI breaks off at this difficulty.
    float ConductPersistence() const;
    /// Smallest and largest push factor (and push length) at this difficulty.
    float PushMin() const;
    float PushMax() const;

private:
    float SpawnHeight() const;
    engine::Vector3 SpawnPosition() const;
};

} // namespace Vexa
