#pragma once
// The arena's level and ball templates, built in code under their resource paths: a pitch inside low boards with
// an open-topped goal box at each end (the player attacks the goal at z > 10 and defends the one at z < -10) and
// the big ball on the centre spot. The arena state loads both through Load... here.
//
// Everything is kept low for the cameras: the chase camera stands 7 m behind the player's ball, opposite the arena
// ball, about 4.4 m up, so it is often beyond the boards or over a goal box. The boards and the goal boxes' walls stay
// below its sight line to a ball touching them, and with no crossbar over a box the goal shot sees the ball inside
// it. A ball that jumps the boards falls off the pitch and is put back on the centre spot.

#include "engine/math/Vector3.h"
#include "level/ResourceHandler.h"

namespace Vexa {

class Level;
class PVPBall;

/// The arena templates and their loaders.
class ArenaPrefabs {
public:
    static constexpr const char* LEVEL_PATH = ResourceHandler::PVP_LEVEL_PATH;
    static constexpr const char* BALL_PATH = ResourceHandler::PVP_BALL_PATH;

    static constexpr float PITCH_HALF_WIDTH = 8.0f;   ///< Floor from x = -8 to 8, metres.
    static constexpr float PITCH_HALF_LENGTH = 14.0f; ///< End lines at z = -14 and 14, metres.
    static constexpr float GOAL_HALF_WIDTH = 3.0f;    ///< Goal mouth from x = -3 to 3, metres.
    static constexpr float GOAL_DEPTH = 3.0f;         ///< Goal box behind each end line, metres.
    static constexpr float GOAL_HEIGHT = 3.0f;        ///< Height of the trigger that counts a goal, metres.
    /// The boards round the pitch and the goal boxes, metres: above a player's ball's centre (it cannot climb
    /// them), below the chase camera's line of sight to a ball touching them.
    static constexpr float WALL_HEIGHT = 0.7f;
    static constexpr float BALL_RADIUS = 1.2f; ///< Metres.
    static constexpr float BALL_MASS = 8.0f;   ///< Kilograms; a little heavier than a player's ball.

    /// Registers both builders with the prefab library (idempotent).
    static void Register();
    /// A copy of the arena level named "PVP_LEVEL"; null (logged) when it cannot be made.
    static Level* LoadPVPLevel();
    /// A copy of the arena ball named "PVP_THEBALL"; null (logged) when it cannot be made.
    static PVPBall* LoadPVPTheBall();
    /// World position of a goal trigger: +1 the player's target goal, -1 the player's own goal.
    static engine::Vector3 GoalTriggerPosition(int side);
};

} // namespace Vexa
