/*
 * Implements the 3D vector operations that need branches, roots or trigonometry: indexing, angles,
 * projections and stepping towards a target. Angle supplies the size for SignedAngle and the turn
 * test in RotateTowards, which falls back to MoveTowards when a vector is too short to have a
 * direction. SmoothDamp relies on ClampMagnitude and on a velocity the caller keeps between calls.
 */
#include "engine/math/Vector3.h"

#include <stdexcept>

namespace engine {

float& Vector3::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::logic_error("Vector3 index out of range");
    }
}

float Vector3::operator[](int index) const {
    return const_cast<Vector3&>(*this)[index];
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can take the quotient slightly outside [-1, 1], where acos returns NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::RAD2DEG;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis only decides the sign and need not be unit length. A zero product counts as
    // positive.
    const float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < Mathf::EPSILON) {
        return Zero();
    }
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (0, 2, 0) is
    // scaled by 8 / 4 and gives (0, 4, 0).
    return onNormal * (Dot(vector, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    // With a near-zero normal Project returns zero, so the vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta, float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    // Length and direction change independently; this length is applied to whichever direction is
    // chosen below.
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    if (currentLength < 1e-5f || targetLength < 1e-5f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float angle = Angle(from, to);
    if (angle <= maxDegreesDelta || angle < 1e-4f) {
        return to * length;
    }
    // Rotate in the plane of from and to; for opposite vectors pick any perpendicular axis.
    Vector3 axis = Cross(from, to);
    if (axis.SqrMagnitude() < 1e-12f) {
        // Up serves as the helper unless from is nearly vertical, where that cross product would
        // vanish too.
        axis = Cross(from, std::fabs(from.y) < 0.99f ? Up() : Right());
    }
    axis.Normalize();
    // The axis is unit length and perpendicular to from, so ortho is also unit length and the
    // rotated direction keeps length 1.
    const Vector3 ortho = Cross(axis, from);
    const float radians = maxDegreesDelta * Mathf::DEG2RAD;
    // Rodrigues for a vector perpendicular to the axis: from * cos + (axis x from) * sin. Cross(axis, from) points
    // from 'from' toward 'to' because axis = from x to.
    return (from * std::cos(radians) + ortho * std::sin(radians)) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // Critically damped spring approximated by a cubic in omega * dt (stable for large steps).
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): at x = 1 it gives 1 / 2.715 = 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // The spring pulls towards this shifted target when the gap was capped; the real one is kept
    // for the overshoot test.
    target = current - change;
    // From rest at 0 towards 10 on one axis, with smoothTime 0.5, deltaTime 0.25 and no speed cap
    // reached, omega is 4 and change and temp are both -10. The velocity becomes 14.7 and the
    // output 10 - 20 * 0.368 = 2.6.
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Clearing the velocity keeps the next call from carrying on past the target.
        currentVelocity = Zero();
    }
    return output;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    // Comparing squares avoids a root for short vectors, and a zero vector never reaches the
    // division.
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}

} // namespace engine
