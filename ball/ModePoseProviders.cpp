/*
 * Camera behaviour for the separate game modes. Each provider runs the base GameCameraPoseProvider
 * calculation first and then overwrites the parts of destination and lerpFactors that its mode
 * cares about, so whatever it does not touch stays as the base left it. Calling the base later
 * would let it write over the mode's values. Several modes also extend SyncWithGamePoseProvider,
 * where they change current or their own state after the base sync, so that the mode opens from a
 * chosen view and moves on from there.
 */
#include "ball/ModePoseProviders.h"

#include "ball/BallLevelHooks.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Vexa {

using engine::Mathf;
using engine::Vector3;

namespace {

float Dt() {
    return engine::Time::DeltaTime();
}

float T() {
    return engine::Time::TimeSinceStart();
}

// Without a target the world origin stands in, so the modes need no null check of their own.
Vector3 Ball(const GameCameraPoseProvider& p) {
    return p.vexaTarget ? p.vexaTarget->position : Vector3::Zero();
}

OrientedPoint Snap(const GameCameraPoseProvider& p) {
    return p.vexaTarget ? p.vexaTarget->snapLocation : OrientedPoint::zero();
}

// The order is distance, horizontal angle, vertical angle, vertical offset: Rates(p, 1, 3, 1, 1)
// raises only the horizontal angle's factor.
void Rates(GameCameraPoseProvider& p, float d, float h, float v, float o) {
    p.lerpFactors.distance = d;
    p.lerpFactors.angleHorizontal = h;
    p.lerpFactors.angleVertical = v;
    p.lerpFactors.verticalOffset = o;
}

float TowardZero(float value, float dt) {
    return std::fabs(value) <= dt ? 0.0f : value - dt;
}

} // namespace

// Moves the target from where it is now by a share of the gap to the point, replacing the target
// the base call chose. Rate 5 with dt 0.02 covers a tenth of the gap; a long frame of 0.3 would
// give 1.5, which the clamp holds at 1 so the target cannot overshoot.
void GlideTarget(GameCameraPoseProvider& provider, Vector3 point, float rate, float dt) {
    provider.destination.targetPosition = provider.current.targetPosition + (point - provider.current.targetPosition) *
                                                                                Mathf::Clamp(rate * dt, 0.0f, 1.0f);
}

void GameStartCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    if (holdsStartHeading) {
        destination.angleHorizontal = startHeadingAngle; // a bump at the start does not turn the view away
    }
    Rates(*this, 1, 1, 1, 1);
}

// The heading is applied after the base sync, so it replaces the horizontal angle that the sync
// left behind.
void GameStartCameraPoseProvider::SyncWithGamePoseProvider(const GameCameraPoseProvider& source) {
    GameCameraPoseProvider::SyncWithGamePoseProvider(source);
    if (vexaTarget) {
        FaceAlong(vexaTarget->heading);
    }
}

void GameStartCameraPoseProvider::FaceAlong(Vector3 forward) {
    // The height part is ignored and the length is compared squared, so 1e-8 means a horizontal
    // length of 0.0001. A heading straight up, or a zero one, gives no usable angle.
    if (forward.x * forward.x + forward.z * forward.z < 1e-8f) {
        return; // no horizontal heading: keep the view
    }
    startHeadingAngle = HorizontalAngle(forward.x, forward.z);
    holdsStartHeading = true;
    // Setting current as well as destination makes the view face the heading at once instead of
    // turning towards it.
    current.angleHorizontal = destination.angleHorizontal = startHeadingAngle;
}

void GameStartRacesCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    Rates(*this, 1, 1, 1, 1);
}

void GameStartRacesCameraPoseProvider::SyncWithGamePoseProvider(const GameCameraPoseProvider& source) {
    GameCameraPoseProvider::SyncWithGamePoseProvider(source);
    // These go into current, not destination: the shot opens far out and steep, turned a quarter
    // to a random side, and then moves to the base's destination.
    current.distance = 20.0f;
    current.angleVertical = 80.0f;
    current.angleHorizontal += engine::Random::Value() > 0.5f ? 90.0f : -90.0f;
}

void MenuCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    GlideTarget(*this, Ball(*this), 5.0f, Dt());
    destination.distance = 5.0f;
    // The sine takes radians and adds at most 1 either way, so the angle sways between -13 and -11
    // while the offset below bobs by 0.1.
    destination.angleHorizontal = std::sin(0.5f * T()) - 12.0f;
    destination.angleVertical = 20.0f;
    destination.verticalOffset = 0.1f * std::sin(T());
    Rates(*this, 2, 2, 2, 2);
}

void GarageCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    GlideTarget(*this, Ball(*this), 5.0f, Dt());
    destination.distance = 2.75f;
    destination.angleHorizontal = 110.0f;
    destination.angleVertical = 15.0f;
    destination.verticalOffset = -1.2f;
    Rates(*this, 6, 6, 6, 6);
}

void WorldsCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    GlideTarget(*this, Ball(*this), 5.0f, Dt());
    destination.distance = distance;
    // The offset is added to the angle the base call left, so the circling stays relative to the
    // base view.
    destination.angleHorizontal += angleHorizontalOffset;
    destination.angleVertical = angleVertical;
    destination.verticalOffset = verticalOffset;
    Rates(*this, 6, 6, 6, 6);
    // Advanced after use, so the first calculation after a sync works with exactly 33.
    angleHorizontalOffset += rotationSpeed * Dt();
}

void WorldsCameraPoseProvider::SyncWithGamePoseProvider(const GameCameraPoseProvider& source) {
    GameCameraPoseProvider::SyncWithGamePoseProvider(source);
    angleHorizontalOffset = 33.0f;
}

void BallsCollectionCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    GlideTarget(*this, Ball(*this), 5.0f, Dt());
    // Distance, angles and offset come from the provider's fields each time, so a changed field
    // takes effect at the next calculation.
    destination.distance = distance;
    destination.angleHorizontal = angleHorizontal;
    destination.angleVertical = angleVertical;
    destination.verticalOffset = verticalOffset;
    Rates(*this, 6, 6, 6, 6);
}

void BallsProgressionCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    GlideTarget(*this, Ball(*this), 5.0f, Dt());
    destination.distance = distance;
    destination.angleHorizontal = angleHorizontal;
    destination.angleVertical = angleVertical;
    destination.verticalOffset = verticalOffset;
    Rates(*this, 6, 6, 6, 6);
}

void GateCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    // Only the distance is changed, two units beyond the configured one; the target and angles
    // stay the base's.
    destination.distance = GameConfig::CAMERA_DISTANCE() + 2.0f;
    Rates(*this, 1, 1, 1, 1);
}

void GateFinishCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    // Aims ten units back along the snap pose's own z axis: an unrotated pose at (0, 0, 50) gives
    // (0, 0, 40).
    GlideTarget(*this, Snap(*this).TransformPoint(Vector3(0.0f, 0.0f, -10.0f)), 1.0f, Dt());
    destination.distance = GameConfig::CAMERA_DISTANCE() + 3.0f;
    destination.angleHorizontal = 0.0f;
    destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL() + 5.0f;
    destination.verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET + 0.2f * std::sin(T());
    Rates(*this, 1, 3, 1, 1);
}

void GameFinishCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    const float dt = Dt();
    // Pinning the target to its current point stops the camera from following the ball as it rolls
    // on.
    destination.targetPosition = current.targetPosition;
    destination.distance = 3.0f * GameConfig::CAMERA_DISTANCE();
    destination.angleVertical = 1.5f * GameConfig::CAMERA_ANGLE_VERTICAL();
    // These factors are damped from their present values rather than set: distance and vertical
    // angle lose dt, while the horizontal angle keeps a twentieth, so 1 becomes 0.05.
    lerpFactors.distance = TowardZero(lerpFactors.distance, dt);
    lerpFactors.angleHorizontal *= 0.05f;
    lerpFactors.angleVertical = TowardZero(lerpFactors.angleVertical, dt);
    lerpFactors.verticalOffset = 0.0f;
}

// Takes its source from gamePoseProvider instead of an argument; when that reference is empty,
// nothing is synced and the pose stays as it was.
void GameFinishCameraPoseProvider::SyncWithGamePoseProvider() {
    if (GameCameraPoseProvider* game = gamePoseProvider.Get()) {
        GameCameraPoseProvider::SyncWithGamePoseProvider(*game);
    }
}

void GameFinishPortalsCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    GlideTarget(*this, Snap(*this).position, 1.0f, Dt());
    destination.distance = GameConfig::CAMERA_DISTANCE();
    destination.angleHorizontal = 0.0f;
    destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL() + 5.0f;
    destination.verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET + 0.2f * std::sin(T());
    Rates(*this, 2, 3, 1, 1);
}

void GameFinishRacesCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    GlideTarget(*this, Snap(*this).position, 1.0f, Dt());
    destination.distance = 3.0f * GameConfig::CAMERA_DISTANCE();
    destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL() + 5.0f;
    destination.verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET + 0.2f * std::sin(T());
    // The horizontal factor is handed back to itself, so only the other three change.
    Rates(*this, 1, lerpFactors.angleHorizontal, 1, 1);
}

void RoulleteCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    // Unscaled time keeps the target gliding even while Gameplay::Pause holds the time scale at 0.
    GlideTarget(*this, Snap(*this).position, 1.0f, engine::Time::UnscaledDeltaTime());
    destination.distance = GameConfig::CAMERA_DISTANCE() + 8.0f;
    destination.angleHorizontal = 0.0f;
    destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL() + 5.0f;
    destination.verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET + 0.2f * std::sin(T());
    Rates(*this, 1, 3, 1, 1);
}

void PVPStartCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    GlideTarget(*this, Ball(*this), 6.0f, Dt());
    Rates(*this, 6, 6, 6, 6);
}

void PVPEnterCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    // Advanced before use, so the first calculation after a sync with dt 0.02 already works with
    // -89.8.
    offsetAngle += 10.0f * Dt();
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    // The view circles the world origin, wherever the ball is.
    destination.targetPosition = Vector3::Zero();
    destination.distance = 15.0f;
    destination.angleHorizontal += offsetAngle;
    destination.angleVertical = 55.0f;
    Rates(*this, 6, 6, 6, 6);
}

void PVPEnterCameraPoseProvider::SyncWithGamePoseProvider(const GameCameraPoseProvider& source) {
    GameCameraPoseProvider::SyncWithGamePoseProvider(source);
    // current is turned by the same -90 that offsetAngle adds to the destination, so the two do
    // not start a quarter turn apart. The camera then closes in from distance 20 to 15 and sinks
    // from 60 to 55.
    offsetAngle = -90.0f;
    current.distance = 20.0f;
    current.angleHorizontal -= 90.0f;
    current.angleVertical = 60.0f;
}

void PVPGoalCameraPoseProvider::CalculateDestinationAndLerpFactors() {
    GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
    GlideTarget(*this, targetPosition, 6.0f, Dt());
    destination.distance = 10.0f;
    destination.angleHorizontal = angleHorizontal;
    destination.angleVertical = 20.0f;
    Rates(*this, 6, 6, 6, 6);
}

void PVPGoalCameraPoseProvider::SyncWithGamePoseProvider(const GameCameraPoseProvider& source) {
    GameCameraPoseProvider::SyncWithGamePoseProvider(source);
    // The side is chosen once per sync, so the shot does not jump to the other goal if the ball
    // crosses the middle later. A ball at z -4 selects goalPos1 seen at 180; z 0 counts as the
    // other half.
    if (ArenaBall::Position().z < 0.0f) {
        targetPosition = goalPos1;
        angleHorizontal = 180.0f;
    } else {
        targetPosition = goalPos2;
        angleHorizontal = 0.0f;
    }
}

} // namespace Vexa
