#pragma once
// The authored career levels: the first twelve career levels (levels 4, 8 and 12 play the bonus templates 1 to 3)
// as authoring scripts on LevelDesigner, each with a table of the obstacles it places. The bake tool writes each
// as a level source under content/levels/. They teach, then test: the first bends are wide and gentle, each with a
// spawnpoint just before it, and the track narrows and its bends tighten level by level (about 22 m of radius on
// a 6.5 m track at level 2, 11 m on a 3.5 m ridge at level 10).

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Vexa {

class LevelDesigner;

/// Kinds of obstacle an authored level places on its track.
enum class Obstacle {
    SpeedBump,
    Hammer,
    PushBox,
    SmallBoxes,
    Conveyor,
    Roadblock,
    MovingPlatform,
    BalancePlatform,
    PushBall,
    Trampoline,
    ObjectSpawner,
    HingePlatform,
    SkinableBox,
    SkinableCrate,
    SkinableWall,
    SkinableBarrier,
    SkinableHammer,
    SkinablePropeller,
    SkinableSlider,
    SkinableSpike,
};
/// Number of obstacle kinds.
inline constexpr size_t OBSTACLE_KINDS = 20;

/// One obstacle anchored on a track piece's top surface; the fields its kind does not use are ignored.
struct ObstaclePlacement {
    Obstacle kind = Obstacle::SpeedBump;
    const char* piece = ""; ///< Name of the piece it stands on, as the level names it ("Terrain 4").
    float along = 0.5f;     ///< Fraction along the piece's top, 0 at its start.
    float across = 0.5f;    ///< Fraction across the piece's top.
    float size = 0.0f;      ///< Push box or ball, roadblock, moving platform, trampoline or prop size, metres.
    float length = 0.0f;    ///< Speed bump, belt or balance plank length; moving platform travel across, metres.
    float width = 0.0f;     ///< Belt or balance plank width, metres.
    float angle = 0.0f;     ///< Hammer swing or balance plank tilt amplitude, degrees.
    float duration = 0.0f;  ///< Hammer swing, platform or path mover slide, each way; spawner interval; seconds.
    float speed = 0.0f;     ///< Belt speed, metres per second.
    float yaw = 0.0f;       ///< Belt turn about the surface's up from the path direction, degrees.
    float startT = 0.0f;    ///< Hammer start phase, 0..1.
    int skin = 0;           ///< Skin of a skinable prop (its kind's skin enum value), 0 the neutral look.
};

/// One authored level: its template name, the script that lays it out and the obstacles placed on it.
struct LevelDesign {
    std::string name;                          ///< Template name ("001_v01", "bonus_001_v01").
    std::function<void(LevelDesigner&)> build; ///< Lays the track after the first piece.
    float firstLength = 12.0f;                 ///< Length of the first flat piece, metres.
    float width = 5.0f;                        ///< Starting width, metres.
    std::vector<ObstaclePlacement> obstacles;  ///< Placed after the track, in order, on the named pieces.
    bool capStart = true;                      ///< A rounded cap on the first piece's open start.
    /// Looks the laid-out level over before it is written: what is wrong with it, one problem per line, or empty.
    std::function<std::string(LevelDesigner&)> check;
};

/// Every authored level, in career order.
std::vector<LevelDesign> CareerDesigns();

/// Adds the obstacles to a laid-out level, numbering them after its last item; throws std::logic_error when a
/// placement names a piece the level does not have.
void PlaceObstacles(LevelDesigner& designer, const std::vector<ObstaclePlacement>& obstacles);

/// Lays out the design with its obstacles and returns its level source text (LevelBaker::WriteSource); needs the
/// level types registered and a physics world, as the bake does.
std::string WriteDesignSource(const LevelDesign& design);
/// The same, with what the design's check found (empty when it has none or it found nothing) in problems.
std::string WriteDesignSource(const LevelDesign& design, std::string& problems);

} // namespace Vexa
