/*
 * Keeps a camera behind a moving ball. LateUpdate derives a target yaw from the ball's heading and
 * a target distance from its speed, eases the current values toward them, and places the camera on
 * an orbit around the smoothed ball position. Awake seeds the current values from the target
 * fields, so the distance first eases in from its initial setting.
 */
#include "prototype/zadotest/GameCamera.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "prototype/zadotest/GameBall.h"

#include <cmath>

namespace ZadoTest {

using engine::Mathf;
using engine::Vector3;

void GameCamera::Awake() {
    if (const GameBall* ball = gameBall.Get()) {
        currentTargetPosition = ball->GetTransform()->GetPosition();
    }
    currentAngleHorizontal = angleHorizontal;
    currentAngleVertical = angleVertical;
    currentDistance = distance;
}

void GameCamera::LateUpdate() {
    const GameBall* ball = gameBall.Get();
    if (!ball) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const float s = ball->velocityMagnitude;
    const Vector3 heading = ball->heading;
    const float lengths = heading.Magnitude();
    const float b = lengths < 1e-15f
                        ? 0.0f
                        : std::acos(Mathf::Clamp(Vector3::Dot(Vector3::Forward(), heading) / lengths, -1.0f, 1.0f)) *
                              Mathf::RAD2DEG;
    angleVertical = 25.0f;
    // acos covers only 0 to 180 degrees, so headings with negative x are mirrored: (-1, 0, 0)
    // gives 90, then 270.
    angleHorizontal = heading.x < 0.0f ? 360.0f - b : b;
    distance = 8.0f + 0.01f * s;
    // Moves the current yaw by a full turn so the easing takes the short way: from 350 to a target
    // of 10, it becomes -10 and turns 20 degrees instead of 340 back.
    if (std::fabs(currentAngleHorizontal - angleHorizontal) > 180.0f) {
        currentAngleHorizontal += angleHorizontal > currentAngleHorizontal ? 360.0f : -360.0f;
    }
    // At 1/60 s this is 0.1, a tenth of the gap per frame; the clamp stops a long frame from
    // overshooting the target.
    const float k1 = Mathf::Clamp01(6.0f * dt);
    currentTargetPosition = Vector3::LerpUnclamped(currentTargetPosition, ball->GetTransform()->GetPosition(), k1);
    currentAngleVertical += (angleVertical - currentAngleVertical) * k1;
    // A still ball does not turn the camera.
    const float k2 = Mathf::Clamp01(0.5f * dt * s);
    // k2 is half the metres travelled this frame: 6 m/s over 1/60 s closes 5% of the remaining
    // angle.
    currentAngleHorizontal += (angleHorizontal - currentAngleHorizontal) * k2;
    const float k3 = Mathf::Clamp01(4.0f * dt);
    currentDistance += (distance - currentDistance) * k3;
    const engine::Quaternion r = engine::Quaternion::Euler(currentAngleVertical, currentAngleHorizontal, 0.0f);
    // The offset is turned by the same rotation the camera gets, so the smoothed target stays
    // straight ahead and one unit below the view's centre.
    GetTransform()->SetPositionAndRotation(currentTargetPosition + r * Vector3(0.0f, 1.0f, -currentDistance), r);
}

} // namespace ZadoTest
