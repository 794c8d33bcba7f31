#include "races/records/AIInputProcessorGhost.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "core/OrientedPoint.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/Level.h"
#include "level/PointsPath.h"

#include <algorithm>
#include <limits>

namespace Vexa {

using engine::Vector3;

namespace {

/// The nearest path point to a level-space position over the level's camera paths: the kept path (smallest
/// distance, first on ties) and its point index; false when no path has a point within its search radius.
bool FindNearest(const Level& level, Vector3 localPosition, const PointsPath*& path, int& index) {
    float best = std::numeric_limits<float>::infinity();
    path = nullptr;
    index = -1;
    for (const auto& candidate : level.cameraPaths) {
        if (!candidate || candidate->points.empty()) {
            continue;
        }
        const int nearest = candidate->GetClosestPointIndex(localPosition);
        if (nearest < 0) {
            continue;
        }
        const float distance = candidate->GetSqrDistance(nearest, localPosition);
        if (distance < best) {
            best = distance;
            path = candidate.get();
            index = nearest;
        }
    }
    return path != nullptr;
}

} // namespace

void AIInputProcessorGhost::Reset() {
    state = State::Start;
    if (const VexaTarget* self = vexaTargetSelf.Get()) {
        currentWayPoint = self->spawnPoint.position;
        goalPosition.y = self->spawnPoint.position.y;
    }
    isActive = true;
}

void AIInputProcessorGhost::OnStart() {
    pointOffset = engine::Random::Range(3, 25);
    UpdateCurrentWaypoint();
}

void AIInputProcessorGhost::OnUpdate() {
    if (!isActive) {
        return;
    }
    const VexaTarget* self = vexaTargetSelf.Get();
    if (!self) {
        return;
    }
    const float now = engine::Time::TimeSinceStart();
    if (now > lastUpdateTime + (1.0f - difficulty)) {
        lastUpdateTime = now;
        UpdateCurrentWaypoint();
    }
    const Vector3 v = currentWayPoint - self->position;
    const float d = engine::Mathf::Clamp01(difficulty);
    const float low = 10.0f * d;
    const float high = 10.0f + (10.0f * v.SqrMagnitude() - 10.0f) * d;
    Vector3 force = v * engine::Random::Range(low, high);
    force = Vector3::ClampMagnitude(force, engine::Random::Range(low, high));
    inputContainer = force;
}

void AIInputProcessorGhost::UpdateCurrentWaypoint() {
    if (!isActive) {
        return;
    }
    const VexaTarget* player = vexaTargetPlayer.Get();
    const VexaTarget* self = vexaTargetSelf.Get();
    if (!player || !self) {
        return;
    }
    Vector3 point;
    if ((player->position - self->position).SqrMagnitude() > CATCH_UP_SQR_DISTANCE &&
        GetClosestPoint(player->position, -pointOffset, point)) {
        if (PhysicalOpponent* body = physicalOpponent.Get()) {
            body->SetToPositionAndOrientation(OrientedPoint(point, engine::Quaternion::Identity()));
        }
    }
    if (GetClosestPoint(player->position, pointOffset, point)) {
        currentWayPoint = point;
    }
}

bool AIInputProcessorGhost::GetClosestPoint(Vector3 targetPosition, int32_t offset, Vector3& point) const {
    point = Vector3::Zero();
    const Level* guide = level.Get();
    if (!guide) {
        return false;
    }
    // The paths are stored in the level's own space; the balls live in the world.
    const engine::Transform* space = guide->GetTransform();
    const PointsPath* path = nullptr;
    int index = -1;
    if (!FindNearest(*guide, space->InverseTransformPoint(targetPosition), path, index)) {
        return false;
    }
    const int last = static_cast<int>(path->points.size()) - 1;
    const int at = std::clamp(index + offset, 0, last);
    point = space->TransformPoint(path->points[static_cast<size_t>(at)]);
    return true;
}

Vector3 AIInputProcessorGhost::GetDirection(Vector3 targetPosition, int32_t offset) const {
    const Level* guide = level.Get();
    if (!guide) {
        return Vector3::Zero();
    }
    const engine::Transform* space = guide->GetTransform();
    const Vector3 local = space->InverseTransformPoint(targetPosition);
    const PointsPath* path = nullptr;
    int index = -1;
    if (!FindNearest(*guide, local, path, index)) {
        return Vector3::Zero();
    }
    return space->TransformDirection(path->GetDirection(index, local, offset));
}

engine::GameObject* AIInputProcessorGhost::GetWaypointMarker() {
    if (!waypointMarker) {
        waypointMarker = engine::GameObject::Create("waypointMarker");
    }
    return waypointMarker.Get();
}

void AIInputProcessorGhost::OnDestroy() {
    if (engine::GameObject* marker = waypointMarker.Get()) {
        engine::Object::Destroy(marker);
    }
}

} // namespace Vexa
