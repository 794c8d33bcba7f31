#pragma once
// Small pieces a course for the agents needs wherever it is built (the training scene, the trainer's rollouts):
// a finish trigger at a level's finish point, and the height and length of the course measured on its camera
// paths as the races mode measures them.

#include "core/OrientedPoint.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace Vexa {

class Level;
class MLEnvironmentControllerVXAbstract;
class PointsPath;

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
