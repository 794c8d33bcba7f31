/*
 * Steers an opponent ball by choosing an aim point from time to time and overwriting the pending
 * force with a random push towards it on each update. Path following and the two bomb-game forms
 * share this pattern, along with currentWayPoint and lastUpdateTime, so running two of them on one
 * instance would make them overwrite each other's aim and timer. Path following needs Reset first,
 * since it does nothing while isActive is false. The random draws repeat on each update, so the
 * push varies even while the aim stands still.
 */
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
#include "level/Powerups.h"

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
        // Empty paths are skipped here, so a path that is returned has at least one point and
        // callers can clamp to its last index.
        if (!candidate || candidate->points.empty()) {
            continue;
        }
        const int nearest = candidate->GetClosestPointIndex(localPosition);
        if (nearest < 0) {
            continue;
        }
        const float distance = candidate->GetSqrDistance(nearest, localPosition);
        // The strict comparison keeps the earlier path on a tie. Squared distances are enough,
        // because only their order matters.
        if (distance < best) {
            best = distance;
            path = candidate.get();
            index = nearest;
        }
    }
    return path != nullptr;
}

// A missing ball counts as one without a bomb, so callers may pass a null player.
bool HoldsBomb(const VexaTarget* ball) {
    return ball && ball->powerBomb.Get() != nullptr;
}

/// The push of the bomb game: towards the aim, scaled by a whole factor, then cut to a whole length.
Vector3 BombGamePush(Vector3 toAim, int minFactor, int maxFactorExclusive, int maxLengthExclusive) {
    // The upper bounds of the integer ranges are exclusive. With an aim 4 units away, a factor of
    // 10 gives a force of length 40, and a drawn length of 25 then cuts it to 25. A drawn length
    // of 0 gives no push for that update.
    const Vector3 force = toAim * static_cast<float>(engine::Random::Range(minFactor, maxFactorExclusive));
    return Vector3::ClampMagnitude(force, static_cast<float>(engine::Random::Range(0, maxLengthExclusive)));
}

} // namespace

// Only the height of goalPosition follows the spawn point; its x and z stay. The ball becomes
// active even when vexaTargetSelf is not set, but OnUpdate then returns before it writes a force.
void AIInputProcessorGhost::Reset() {
    state = State::Start;
    if (const VexaTarget* self = vexaTargetSelf.Get()) {
        currentWayPoint = self->spawnPoint.position;
        goalPosition.y = self->spawnPoint.position.y;
    }
    isActive = true;
}

void AIInputProcessorGhost::OnStart() {
    // The offset is drawn once per component, so one follower keeps the same lead while others may
    // get another. The refresh below has no effect if Reset has not yet made the component active.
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
    // The wait between refreshes is 1 - difficulty seconds: 0.75 gives 0.25 s, and 1 refreshes on
    // each update for which the clock has moved on.
    if (now > lastUpdateTime + (1.0f - difficulty)) {
        lastUpdateTime = now;
        UpdateCurrentWaypoint();
    }
    const Vector3 v = currentWayPoint - self->position;
    const float d = engine::Mathf::Clamp01(difficulty);
    const float low = 10.0f * d;
    // Blends the upper bound from 10 at difficulty 0 to ten times the squared distance at
    // difficulty 1. At difficulty 0.5 and a squared distance of 9, low is 5 and high is 10 + (90 -
    // 10) * 0.5 = 50.
    const float high = 10.0f + (10.0f * v.SqrMagnitude() - 10.0f) * d;
    Vector3 force = v * engine::Random::Range(low, high);
    // A second, independent draw from the same bounds limits the length, so the factor above does
    // not alone decide the strength.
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
    // Squared lengths are compared to avoid a square root. The path lookup runs only for a ball
    // that is too far behind, and a failed lookup leaves the ball where it is.
    if ((player->position - self->position).SqrMagnitude() > CATCH_UP_SQR_DISTANCE &&
        GetClosestPoint(player->position, -pointOffset, point)) {
        if (PhysicalOpponent* body = physicalOpponent.Get()) {
            body->SetToPositionAndOrientation(OrientedPoint(point, engine::Quaternion::Identity()));
        }
    }
    // Both lookups start from the player's nearest path point. With pointOffset 5 and nearest
    // index 12, a far ball is placed at point 7 and then steers to point 17. If no point is found,
    // the old waypoint stays.
    if (GetClosestPoint(player->position, pointOffset, point)) {
        currentWayPoint = point;
    }
}

bool AIInputProcessorGhost::GetClosestPoint(Vector3 targetPosition, int32_t offset, Vector3& point) const {
    // The output is zeroed before anything can fail, so callers must check the result before they
    // use the point.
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
    // Clamping keeps the index on the path: nearest index 2 with offset -5 gives point 0, and near
    // the end the aim stays on the last point instead of wrapping round.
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
    // Unlike GetClosestPoint, the offset goes to the path as it is, without being clamped here.
    return space->TransformDirection(path->GetDirection(index, local, offset));
}

void AIInputProcessorGhost::Update_PVP1() {
    const VexaTarget* self = vexaTargetSelf.Get();
    if (!self) {
        return;
    }
    const float now = engine::Time::TimeSinceStart();
    if (now > lastUpdateTime + 0.5f) {
        lastUpdateTime = now;
        UpdateCurrentWaypoint_PVP1();
    }
    // The factor can be 0, which makes a zero force; ConsumeVexaInput then reports no input.
    inputContainer = BombGamePush(currentWayPoint - self->position, 0, 20, 30);
}

void AIInputProcessorGhost::UpdatePVP2() {
    const VexaTarget* self = vexaTargetSelf.Get();
    if (!self) {
        return;
    }
    const float now = engine::Time::TimeSinceStart();
    const bool holding = HoldsBomb(self);
    // Squared distance 3 is about 1.73 units.
    const bool arrived = (currentWayPoint - self->position).SqrMagnitude() < 3.0f;
    // Without a bomb the clock plays no part: the ball keeps its roaming point until it arrives.
    // With one, the aim is a copy of a moving ball's position, so it has to be renewed on a timer.
    if ((!holding && arrived) || (holding && now > lastUpdateTime + 0.3f)) {
        lastUpdateTime = now;
        UpdateCurrentWaypointPVP2();
    }
    inputContainer = BombGamePush(currentWayPoint - self->position, 5, 20, holding ? 50 : 30);
}

namespace {

/// The roaming points the bomb game may aim at: all of them, except that while the player lives with a bomb
/// only those on this ball's side of the player count (so the ball keeps away from it).
std::vector<Vector3> RoamingCandidates(const std::vector<Vector3>& wayPoints, const VexaTarget* player,
                                       Vector3 selfPosition) {
    if (!player || !HoldsBomb(player) || player->isDead) {
        return wayPoints;
    }
    std::vector<Vector3> away;
    for (const Vector3& point : wayPoints) {
        // A positive dot product means the point lies on the same side of the player as this ball.
        // With the player at the origin and this ball at (5, 0, 0), the point (3, 0, 4) gives 15
        // and stays, while (-2, 0, 6) gives -10 and is dropped.
        if (Vector3::Dot(point - player->position, selfPosition - player->position) > 0.0f) {
            away.push_back(point);
        }
    }
    return away;
}

/// A random candidate becomes the aim; with none the aim stays.
void AimAtOneOf(const std::vector<Vector3>& candidates, Vector3& aim) {
    // The check is needed because an empty list has no valid index to draw.
    if (!candidates.empty()) {
        aim = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    }
}

} // namespace

void AIInputProcessorGhost::UpdateCurrentWaypoint_PVP1() {
    const VexaTarget* self = vexaTargetSelf.Get();
    if (!self) {
        return;
    }
    const VexaTarget* player = vexaTargetPlayer.Get();
    std::vector<Vector3> candidates;
    // The choice goes by priority: the player when this ball has a bomb, then a collectable bomb,
    // then a roaming point.
    if (HoldsBomb(self)) {
        if (player) {
            candidates.push_back(player->position);
        }
    } else {
        if (!HoldsBomb(player)) {
            for (const auto& ref : currentPowerBombs) {
                if (const PowerBomb* bomb = ref.Get(); bomb && bomb->state == PowerBomb::State::Collectable) {
                    const Vector3 at = bomb->GetTransform()->GetPosition();
                    // Only the bomb's ground position is used; the aim's height is set to 0.
                    candidates.push_back({at.x, 0.0f, at.z});
                }
            }
        }
        // Reached with an empty list both when the player has a bomb and when no bomb is
        // collectable, so roaming serves as the fallback for both.
        if (candidates.empty()) {
            candidates = RoamingCandidates(wayPoints, player, self->position);
        }
    }
    AimAtOneOf(candidates, currentWayPoint);
}

void AIInputProcessorGhost::UpdateCurrentWaypointPVP2() {
    const VexaTarget* self = vexaTargetSelf.Get();
    if (!self) {
        return;
    }
    std::vector<Vector3> candidates;
    if (HoldsBomb(self)) {
        const VexaTarget* target = followTarget.Get();
        // The chosen ball is kept between refreshes, so the chase does not jump from ball to ball
        // while the target stays free of a bomb.
        if (!target || HoldsBomb(target)) {
            followTarget = FindFollowTarget();
            target = followTarget.Get();
        }
        // The target is still null here when FindFollowTarget found no free ball; the list then
        // stays empty and the old aim is kept.
        if (target && !HoldsBomb(target)) {
            candidates.push_back(target->position);
        }
    } else {
        candidates = RoamingCandidates(wayPoints, vexaTargetPlayer.Get(), self->position);
    }
    AimAtOneOf(candidates, currentWayPoint);
}

VexaTarget* AIInputProcessorGhost::FindFollowTarget() const {
    const VexaTarget* self = vexaTargetSelf.Get();
    std::vector<VexaTarget*> free;
    for (const auto& ref : players) {
        // References that no longer resolve are skipped, so players may hold balls that are gone.
        VexaTarget* ball = ref.Get();
        if (ball && ball != self && !HoldsBomb(ball)) {
            free.push_back(ball);
        }
    }
    if (free.empty()) {
        return nullptr;
    }
    return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

engine::GameObject* AIInputProcessorGhost::GetWaypointMarker() {
    if (!waypointMarker) {
        waypointMarker = engine::GameObject::Create("waypointMarker");
    }
    return waypointMarker.Get();
}

void AIInputProcessorGhost::OnDestroy() {
    // The marker is an object of its own, so it is destroyed here; otherwise it would outlast this
    // component.
    if (engine::GameObject* marker = waypointMarker.Get()) {
        engine::Object::Destroy(marker);
    }
}

} // namespace Vexa
