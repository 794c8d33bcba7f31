/*
 * Answers questions about spawn points, progress and camera paths for whatever level it currently
 * holds, including a CompositeLevel made of parts. Repeated requests for start point 0 are spread
 * over a start grid, with a counter and a time stamp kept between calls. Once ReleaseReferences
 * has dropped the level, the queries fall back to none, -1, zero or an empty list.
 */
#include "races/ml/VXMLLevelDataProvider.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "level/CompositeLevel.h"
#include "level/Level.h"
#include "level/PointsPath.h"

#include <cmath>
#include <sstream>

namespace Vexa {

VXMLLevelDataProvider::VXMLLevelDataProvider(Level* level)
    : currentLevel(level), sceneTime([] { return static_cast<double>(engine::Time::TimeSinceSceneLoad()); }) {}

// Other indices go straight to the level. For index 0, requests in quick succession get grid slots
// 0, 1, 2 and so on, so balls placed together do not overlap. A request after a longer pause gets
// the level's own start point and sets the count back to 0.
OrientedPoint VXMLLevelDataProvider::GetSpawnPointByIndex(int index, engine::Space space) {
    Level* level = currentLevel.Get();
    if (level == nullptr) {
        return OrientedPoint::none();
    }
    if (index != 0) {
        return level->GetSpawnpointByNumber(index, space);
    }
    OrientedPoint result = level->GetStartSpawnPoint(space);
    const double now = sceneTime();
    // The stamp starts at the largest float, so the very first request counts as consecutive: grid slot 0.
    if (now - timeOnLastStartPointRequest < CONSECUTIVE_REQUEST_WINDOW) {
        result = GetStartLocationForCompositeLevel(consecutiveRequests);
        ++consecutiveRequests;
    } else {
        consecutiveRequests = 0;
    }
    timeOnLastStartPointRequest = now;
    return result;
}

// Slots fill a row from column 0, and each further row lies one GRID_SPACING back on local z.
// Position -1 gives row -1, one spacing ahead of the first row, since floor rounds down where
// integer division would give 0.
OrientedPoint VXMLLevelDataProvider::GetStartLocationForCompositeLevel(int pos) const {
    const float row = std::floor(static_cast<float>(pos) / static_cast<float>(GRID_COLUMNS));
    std::ostringstream line;
    line << "zOffset:" << row;
    engine::Log::Info(line.str());
    const OrientedPoint local(engine::Vector3(static_cast<float>(pos % GRID_COLUMNS) * GRID_SPACING + GRID_FIRST_X,
                                              0.0f, row * -GRID_SPACING),
                              engine::Quaternion::Identity());
    Level* level = currentLevel.Get();
    if (level == nullptr) {
        return local;
    }
    return level->GetStartSpawnPoint(engine::Space::World).TransformOrientedPoint(local);
}

OrientedPoint VXMLLevelDataProvider::GetSpawnPointByCollider(const engine::Collider* collider,
                                                             engine::Space space) const {
    Level* level = currentLevel.Get();
    if (level == nullptr) {
        return OrientedPoint::none();
    }
    // A trigger the level does not own would give its zero pose and send the agent to the level's origin: a
    // composite asks the part that owns it, and an unknown trigger is no spawn point at all.
    if (!level->HaveSpawnpoint(collider)) {
        if (auto* composite = dynamic_cast<CompositeLevel*>(level)) {
            for (Level* part : composite->levels) {
                if (part != nullptr && part->HaveSpawnpoint(collider)) {
                    // The part stores the pose relative to its own root, so it is first taken to
                    // world space and only then, if asked for, into the composite's space.
                    const OrientedPoint world = part->RootPose().TransformOrientedPoint(part->GetSpawnpoint(collider));
                    return space == engine::Space::World ? world
                                                         : level->RootPose().InverseTransformOrientedPoint(world);
                }
            }
        }
        return OrientedPoint::none();
    }
    const OrientedPoint local = level->GetSpawnpoint(collider);
    if (space != engine::Space::World) {
        return local;
    }
    return level->RootPose().TransformOrientedPoint(local);
}

int VXMLLevelDataProvider::GetSpawnpointNumber(const engine::Collider* collider, bool) const {
    Level* level = currentLevel.Get();
    return level != nullptr ? level->GetSpawnpointNumber(collider) : -1;
}

float VXMLLevelDataProvider::GetStartToFinishProgress(engine::Vector3 position) const {
    Level* level = currentLevel.Get();
    return level != nullptr ? level->GetStartToFinishProgress(position) : 0.0f;
}

std::vector<std::shared_ptr<PointsPath>> VXMLLevelDataProvider::CameraPaths() const {
    Level* level = currentLevel.Get();
    return level != nullptr ? level->GetCameraPaths(engine::Space::World) : std::vector<std::shared_ptr<PointsPath>>{};
}

// Drops only the reference and does not destroy the level. The provider may still be called
// afterwards.
void VXMLLevelDataProvider::ReleaseReferences() {
    currentLevel = nullptr;
}

} // namespace Vexa
