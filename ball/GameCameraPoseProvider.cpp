/*
 * Computes the chase camera's pose from the target's motion. Each GetPose call first updates the
 * air-view flags, then derives a destination and approach rates from them, then eases the current
 * orbit values toward that destination, and finally builds position and rotation from the current
 * values alone. State therefore carries over between calls, and the steps depend on that order.
 * Without a target the destination and rates stay as they were, while easing goes on.
 */
#include "ball/GameCameraPoseProvider.h"

#include "ball/BallLevelHooks.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "level/PointsPath.h"

#include <cfloat>
#include <cmath>

namespace Vexa {

using engine::Mathf;
using engine::Vector3;

float GameCameraPoseProvider::HorizontalAngle(float x, float z) {
    const Vector3 flat(x, 0.0f, z);
    if (flat.Magnitude() < 1e-15f) {
        return 0.0f;
    }
    // The angle is unsigned, 0 to 180, so the sign of x picks the side: (1, 0) gives 90 and (-1,
    // 0) gives 270.
    const float angle = Vector3::Angle(flat, Vector3::Forward());
    return x < 0.0f ? 360.0f - angle : angle;
}

float GameCameraPoseProvider::SlopeAngle(Vector3 heading) {
    if (heading.Magnitude() < 1e-15f) {
        return 0.0f;
    }
    return Vector3::Angle(Vector3::Up(), heading);
}

void GameCameraPoseProvider::Init() {
    // Reset leaves the rates alone, so they are cleared here.
    lerpFactors = GameCameraLerpFactors();
    current = GameCameraProps();
    destination = GameCameraProps();
    Reset();
}

void GameCameraPoseProvider::Reset() {
    GameCameraProps props;
    props.targetPosition = vexaTarget ? vexaTarget->position : Vector3::Zero();
    props.angleHorizontal = 0.0f;
    props.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL();
    props.distance = GameConfig::CAMERA_DISTANCE();
    props.verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET;
    // Setting both sets to the same values leaves no gap to ease, so the view jumps instead of
    // gliding.
    current = props;
    destination = props;
    inAirView = false;
    inAirViewAscending = false;
}

// The target and camera paths are not copied; this provider keeps its own.
void GameCameraPoseProvider::SyncWithGamePoseProvider(const GameCameraPoseProvider& source) {
    current = source.current;
    destination = source.destination;
    lerpFactors = source.lerpFactors;
    inAirView = source.inAirView;
    inAirViewAscending = source.inAirViewAscending;
}

void GameCameraPoseProvider::UpdateViewMode() {
    const VexaTarget* target = vexaTarget.Get();
    if (!target) {
        return;
    }
    switch (target->stateAir) {
    case VexaTarget::StatesAir::GROUND:
        if (inAirView) {
            EndAirView();
        }
        break;
    case VexaTarget::StatesAir::AIR_ASCENDING:
        // Only a launch that is not a jump and rises faster than 1 starts the air view. Rolling
        // off an edge keeps the ground framing, since descending never starts it.
        if (!inAirView && target->velocity.y > 1.0f && !target->isJumping) {
            SwitchToAirView();
        }
        break;
    case VexaTarget::StatesAir::AIR_DESCENDING:
        if (inAirView && inAirViewAscending) {
            inAirViewAscending = false;
        }
        break;
    }
}

void GameCameraPoseProvider::SwitchToAirView() {
    inAirView = true;
    inAirViewAscending = true;
}

void GameCameraPoseProvider::EndAirView() {
    // The ascending flag may stay set: it is read here only while the air view is on, and
    // SwitchToAirView sets it again.
    inAirView = false;
}

void GameCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    const VexaTarget* target = vexaTarget.Get();
    if (!target) {
        return;
    }
    const float cd = GameConfig::CAMERA_DISTANCE();
    const float cv = GameConfig::CAMERA_ANGLE_VERTICAL();
    const float co = GameConfig::CAMERA_VERTICAL_OFFSET;
    const float slope = SlopeAngle(target->heading);
    float hx = target->heading.x;
    float hz = target->heading.z;
    const bool arena = ArenaBall::Exists();
    if (arena) {
        const Vector3 toBall = ArenaBall::Position() - target->position;
        hx = toBall.x;
        hz = toBall.z;
    }
    // Comes after the arena choice so that the lock wins; (0, 1) means yaw 0.
    if (GameConfig::CAMERA_LOCK) {
        hx = 0.0f;
        hz = 1.0f;
    }
    destination.targetPosition = target->position;
    destination.angleHorizontal = HorizontalAngle(hx, hz);
    // Level travel has slope 90 and pitch 0. Climbing at 20 degrees gives slope 70 and lowers the
    // camera angle by 20; a steep dive raises it by at most 60.
    const float pitch = Mathf::Clamp(90.0f - slope, -60.0f, 90.0f);
    destination.angleVertical = target->isOnMovingObject ? cv : cv - pitch;
    const float speed = target->velocityMagnitude;
    const float pull = 0.02f * speed;
    // The added distance is 0.01 times speed squared, less 0.16, so nothing is added up to speed
    // 4; speed 10 adds 0.84.
    destination.distance = Mathf::Clamp(cd + 25.0f * pull * pull - 0.16f, cd, GameConfig::CAMERA_DISTANCE_MAX);
    destination.verticalOffset = co;
    // Turning quickens with horizontal speed: 5 gives 2.5 at the default sensitivity. At a
    // standstill the rate is 0, which selects the constant turn in CalculateCurrent.
    float rateH = Mathf::Clamp(target->velocityHorizontalSqrMagnitude * cameraTurnSensitivity, 0.0f, 5.0f);
    if (arena) {
        // The floor of 1 keeps the view turning toward the arena ball even when the target stands
        // still.
        rateH = Mathf::Clamp(rateH, 1.0f, 10.0f);
    }
    lerpFactors.angleHorizontal = rateH;
    lerpFactors.distance = 4.0f;
    lerpFactors.angleVertical = Mathf::Clamp(speed + 0.01f, 0.0f, 2.0f);
    lerpFactors.verticalOffset = 6.0f;
    // Overrides the ground values set above. The rates scale with vertical speed, so near the top
    // of the arc height and distance almost hold still. At vertical speed 5, k is 0.5 going up but
    // 0.25 coming down.
    if (inAirView) {
        destination.distance = Mathf::Clamp(1.5f * cd + 0.08f * speed, cd, GameConfig::CAMERA_DISTANCE_MAX);
        float k = 0.0f;
        if (inAirViewAscending) {
            destination.angleVertical = cv;
            k = std::min(std::fabs(target->velocity.y), 10.0f) / 10.0f;
        } else {
            destination.angleVertical = cv - 0.5f * pitch;
            destination.verticalOffset = co;
            k = std::min(std::fabs(target->velocity.y), 10.0f) / 20.0f;
        }
        lerpFactors.verticalOffset = k;
        lerpFactors.distance = 6.0f * k;
    }
}

void GameCameraPoseProvider::CalculateCurrent() {
    const float dt = engine::Time::DeltaTime();
    // Takes the short way round: from 350 to 10, current becomes -10 and the gap 20 instead of
    // -340. Current yaw can therefore lie outside 0 to 360.
    if (std::fabs(current.angleHorizontal - destination.angleHorizontal) > 180.0f) {
        current.angleHorizontal += current.angleHorizontal < destination.angleHorizontal ? 360.0f : -360.0f;
    }
    current.targetPosition = destination.targetPosition;
    const float rateH = lerpFactors.angleHorizontal;
    const float gapSigned = destination.angleHorizontal - current.angleHorizontal;
    if (rateH > 0.0f) {
        // The cap is 5 degrees per call whatever the frame time: a gap of 100 at rate 5 and dt
        // 0.02 asks for 10 and gets 5.
        const float step = Mathf::Clamp(gapSigned * Mathf::Clamp(dt * rateH, 0.0f, 1.0f), -5.0f, 5.0f);
        current.angleHorizontal += step;
    } else {
        const float gap = std::fabs(gapSigned);
        // Turns 30 degrees per second for wide gaps and proportionally below that; the two meet at
        // a gap of 30, so the speed does not jump.
        const float step = gap < 30.0f ? dt * gapSigned : 30.0f * dt * (gapSigned >= 0.0f ? 1.0f : -1.0f);
        if (gap > std::fabs(step)) {
            current.angleHorizontal += step;
        }
    }
    current.angleVertical +=
        (destination.angleVertical - current.angleVertical) * Mathf::Clamp(dt * lerpFactors.angleVertical, 0.0f, 1.0f);
    // The destination pitch can leave this range, so the eased value is limited. Stopping at 89
    // keeps the view direction from becoming parallel to the up vector GetPose passes to
    // LookRotation.
    current.angleVertical = Mathf::Clamp(current.angleVertical, 0.0f, 89.0f);
    // At most a fifth of the gap closes per call, so a long frame cannot snap the distance.
    current.distance += (destination.distance - current.distance) * Mathf::Clamp(dt * lerpFactors.distance, 0.0f, 0.2f);
    current.verticalOffset += (destination.verticalOffset - current.verticalOffset) *
                              Mathf::Clamp(dt * lerpFactors.verticalOffset, 0.0f, 1.0f);
}

void GameCameraPoseProvider::UpdateCurrentValues() {
    CalculateDestinationAndLerpFactors();
    CalculateCurrent();
}

Vector3 GameCameraPoseProvider::GetPosition() const {
    const engine::Quaternion r = engine::Quaternion::Euler(current.angleVertical, current.angleHorizontal, 0.0f);
    // The 1 metre lift tilts with the camera, while verticalOffset is added along world up.
    return current.targetPosition + r * Vector3(0.0f, 1.0f, -current.distance) +
           Vector3(0.0f, current.verticalOffset, 0.0f);
}

Vector3 GameCameraPoseProvider::GetForward() const {
    return engine::Quaternion::Euler(current.angleVertical, current.angleHorizontal, 0.0f) * Vector3::Forward();
}

// Each call advances the easing by one frame time, so calling it twice in a frame moves the camera
// twice.
OrientedPoint GameCameraPoseProvider::GetPose() {
    UpdateViewMode();
    CalculateDestinationAndLerpFactors();
    CalculateCurrent();
    const Vector3 position = GetPosition();
    return OrientedPoint(position, engine::Quaternion::LookRotation(GetForward(), Vector3::Up()));
}

bool GameCameraPoseProvider::HaveCameraPaths() const {
    return cameraPaths != nullptr && !cameraPaths->empty();
}

bool GameCameraPoseProvider::GetDirection(Vector3 targetPosition, Vector3& direction) const {
    direction = Vector3::Zero();
    if (!cameraPaths) {
        return false;
    }
    float best = FLT_MAX;
    const PointsPath* bestPath = nullptr;
    int bestIndex = -1;
    for (const PointsPath& path : *cameraPaths) {
        const int i = path.GetClosestPointIndex(targetPosition);
        // A negative index means the path offers no point, so it is skipped. On equal distances
        // the earlier path stays chosen.
        if (i >= 0) {
            const float s = path.GetSqrDistance(i, targetPosition);
            if (s < best) {
                best = s;
                bestPath = &path;
                bestIndex = i;
            }
        }
    }
    if (!bestPath) {
        return false;
    }
    direction = bestPath->GetDirection(bestIndex, targetPosition, 0);
    return true;
}

} // namespace Vexa
