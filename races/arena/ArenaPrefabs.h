#pragma once
// The arena's level and ball templates, built in code under their resource paths: a walled pitch with a goal at
// each end (the player attacks the goal at z > 10 and defends the one at z < -10) and the big ball on the centre
// spot. The arena state loads both through Load... here.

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
    static constexpr float GOAL_HEIGHT = 3.0f;        ///< Under the crossbar, metres.
    static constexpr float WALL_HEIGHT = 2.5f;        ///< Metres above the floor.
    static constexpr float BALL_RADIUS = 1.2f;        ///< Metres.
    static constexpr float BALL_MASS = 8.0f;          ///< Kilograms; a little heavier than a player's ball.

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
