#pragma once
// Small pieces a course for the agents needs wherever it is built (the races mode, the training scene, the
// trainer's rollouts): the race course itself (the start segment, the race segments, the finish platform and the
// start line), a finish trigger at a career level's finish point, and the height and length of the course
// measured on its camera paths as the races mode measures them.

#include "core/OrientedPoint.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class CapsuleCollider;
class GameObject;
} // namespace engine

namespace Vexa {

class CompositeLevel;
class FinishPlatformRaces;
class Level;
class MLEnvironmentControllerVXAbstract;
class PointsPath;
class Spawnpoint;

class MLCourse {
public:
    /// Size of the finish trigger across, up and along the course, metres: wider than any finish platform.
    static constexpr float FINISH_WIDTH = 16.0f;
    static constexpr float FINISH_HEIGHT = 8.0f;
    static constexpr float FINISH_DEPTH = 1.0f;

    /// Half the gap between two agents side by side on a start, metres.
    static constexpr float SLOT_HALF_GAP = 0.8f;
    /// Distance between rows of agents on a start, metres.
    static constexpr float SLOT_ROW = 1.2f;

    /// A race course not yet initialised: a CompositeLevel named "CompositeLevel" with spawnpoints at the joins,
    /// the start segment ("races0", id 1, version 1), then the race segments of `version` in the given order.
    /// Null when a part has no template; `missing` then lists the names of those parts.
    static CompositeLevel* CreateRaceCourse(const std::vector<int>& segments, int version,
                                            std::string* missing = nullptr);
    /// A pose on the course's own finish point (where its last segment's track ends; the career's finish point
    /// lies 6 m beyond it over the void), `local` in that point's frame, in the space of the course's parent.
    static OrientedPoint RaceFinishPose(const Level& course, engine::Vector3 local);
    /// The races' finish platform, loaded and placed with its trigger across the end of the course's track, a
    /// part of the course; null when its template is missing.
    static FinishPlatformRaces* PlaceRaceFinishPlatform(CompositeLevel& course);
    /// Slot `slot` (0..8) of the races' start line: the start spawn point moved 1.2 slot - 4.8 m along its own x.
    static OrientedPoint RaceStartSlot(const Level& course, int slot);

    /// The training scene's spawnpoint trigger: a capsule 7 m long, radius 2, along its x axis (across the
    /// course), at local position (0, 0, 2) of the spawnpoint (2 m up on a join's turned spawnpoint).
    static constexpr float TRIGGER_HEIGHT = 7.0f;
    static constexpr float TRIGGER_RADIUS = 2.0f;
    static constexpr engine::Vector3 TRIGGER_POSITION{0.0f, 0.0f, 2.0f};
    /// Reshapes the spawnpoint's trigger so (a box one is replaced by a capsule); returns it, null without one.
    static engine::CapsuleCollider* ShapeSpawnpointTrigger(Spawnpoint& spawnpoint);

    /// Start slot `index` on a career track, narrower than the races' start grid: two abreast, rows along the
    /// course from the start point.
    static OrientedPoint NarrowStartSlot(const OrientedPoint& start, int index);
    /// A trigger tagged "Finish" at the level's finish point (world space), child of the level's object.
    static engine::GameObject* AddFinishTrigger(Level& level);
    /// LowestYInLevel = the lowest y and LervelZLength = the largest z over all points of the paths.
    static void MeasurePaths(MLEnvironmentControllerVXAbstract& environment,
                             const std::vector<std::shared_ptr<PointsPath>>& paths);
};

} // namespace Vexa
