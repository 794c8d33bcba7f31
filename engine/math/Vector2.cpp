/*
 * Implements the 2D vector operations that need branches, roots or trigonometry. SignedAngle adds
 * a sign to Angle, and SmoothDamp limits its step through ClampMagnitude. The only state between
 * calls is the velocity that SmoothDamp's caller keeps and passes back in.
 */
#include "engine/math/Vector2.h"

#include <stdexcept>

namespace engine {

float& Vector2::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw std::logic_error("Vector2 index out of range");
    }
}

float Vector2::operator[](int index) const {
    // Reuses the bounds check of the non-const overload; the element is only read and returned by
    // value.
    return const_cast<Vector2&>(*this)[index];
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    // The zero test prevents a division by zero below. A negative step skips the snap and moves
    // away from the target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::RAD2DEG;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // Parallel and opposite vectors have a zero cross product and count as positive, so opposite
    // ones give +180.
    const float sign = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Written as a negation so that a NaN time step also returns here, leaving the velocity
    // untouched.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 originalTarget = target;
    // Capping the remaining gap at maxSpeed * smoothTime is what limits the speed.
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector2 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector2 output = target + (change + temp) * decay;
    // A positive dot product means the step went past the real target, so it stops there at rest.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = Zero();
    }
    return output;
}

} // namespace engine
