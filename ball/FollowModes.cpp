/*
 * Steps a vector toward a goal by a fixed fraction, at a capped speed, or by damping.
 */
#include "ball/FollowModes.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace DromelX {

using engine::Vector3;

Vector3 LerpFollowMode::GetIntermediateValue(Vector3 current, Vector3 desired) {
    return current + (desired - current) * engine::Mathf::Clamp(easeFactor, 0.0f, 1.0f);
}

Vector3 ConstantSpeedFollowMode::GetIntermediateValue(Vector3 current, Vector3 desired) {
    const float reach = speed * engine::Time::DeltaTime();
    const Vector3 gap = desired - current;
    const float length = gap.Magnitude();
    // Snapping within reach prevents overshoot; the zero test also protects the division when
    // reach is negative.
    if (length <= reach || length == 0.0f) {
        return desired;
    }
    return current + gap * (reach / length);
}

Vector3 SmoothDampFollowMode::GetIntermediateValue(Vector3 current, Vector3 desired) {
    const float dt = engine::Time::DeltaTime();
    const float w = 2.0f / smoothTime;
    const float x = w * dt;
    // Approximates exp(-x): with smoothTime 0.3 and dt 0.02, x is 0.133 and a gap of 10 shrinks to
    // about 9.92.
    const float f = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = Vector3::ClampMagnitude(current - desired, maxSpeed * smoothTime);
    const Vector3 goal = current - change;
    Vector3 result = goal + (change + change * (w * dt)) * f;
    // A positive dot product means the step passed the goal.
    if (Vector3::Dot(desired - current, result - desired) > 0.0f) {
        result = desired;
    }
    return result;
}

} // namespace DromelX
