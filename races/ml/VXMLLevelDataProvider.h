#pragma once
// Level data for the machine-learning environment: spawn points by number and by trigger, the start grid of the
// opponents, and the level's camera paths in world space. One per loaded level, made by the owner (the races
// mode or the training scene) and handed to the environment.

#include "core/OrientedPoint.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Collider;
}

namespace Vexa {

class Level;
class PointsPath;

/// Spawn-point and path queries on one level.
class VXMLLevelDataProvider {
public:
    /// Grid slots per row, spacing between slots and rows, metres, and the offset of slot 0 from the start.
    static constexpr int GRID_COLUMNS = 10;
    static constexpr float GRID_SPACING = 1.2f;
    static constexpr float GRID_FIRST_X = -4.8f;
    /// Start-point requests closer together than this walk the start grid, seconds of scene time.
    static constexpr float CONSECUTIVE_REQUEST_WINDOW = 1.0f;

    explicit VXMLLevelDataProvider(Level* level);

    engine::Ref<Level> currentLevel;
    double timeOnLastStartPointRequest = 3.4028235e38;
    int consecutiveRequests = 0;
    /// Scene time in seconds; the engine's by default, the environment's simulated clock when it sets one.
    std::function<double()> sceneTime;

    /// Index 0 is a start-point request (see the class comment); others the level's spawnpoint of that number.
    OrientedPoint GetSpawnPointByIndex(int index, engine::Space space);
    /// Slot pos of the start grid in world space: ten per row 1.2 apart from -4.8, rows 1.2 behind each other.
    OrientedPoint GetStartLocationForCompositeLevel(int pos) const;
    /// The pose of the level's spawnpoint that owns the trigger.
    OrientedPoint GetSpawnPointByCollider(const engine::Collider* collider, engine::Space space) const;
    /// The level's number of that spawnpoint, -1 when it has none.
    int GetSpawnpointNumber(const engine::Collider* collider, bool isPlayer) const;
    /// Start-to-finish progress of a world position.
    float GetStartToFinishProgress(engine::Vector3 position) const;
    /// The level's camera paths in world space, copied anew on every call.
    std::vector<std::shared_ptr<PointsPath>> CameraPaths() const;
    /// Forgets the level.
    void ReleaseReferences();
};

} // namespace Vexa
