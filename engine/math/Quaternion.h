#pragma once
// Unit quaternions for rotations in the engine's left-handed, y-up, +z-forward space. Angles are in degrees.
// A positive angle about an axis turns clockwise when seen looking along the axis (from its tail toward its
// tip): 90 degrees about Up takes Forward to Right. Euler angles apply z first, then x, then y
// (Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward)).

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation as a quaternion (x, y, z, w); default identity; == when |Dot| exceeds 0.999999.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// The rotation that changes nothing.
    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    /// Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    /// Rotation by angle degrees about axis (normalised here; a zero axis gives identity).
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Rotation whose forward (+z) is along forward and whose up is as close to up as possible. A zero forward
    /// gives identity; a forward parallel to up falls back to the shortest rotation from +z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// Shortest rotation taking direction from onto direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// The opposite rotation (conjugate; the quaternion is assumed unit length).
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    /// Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// Spherical interpolation along the shorter arc without clamping t.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    /// Normalised linear interpolation along the shorter arc without clamping t.
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns from toward to by at most maxDegreesDelta; never passes to.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    /// Angle between two rotations in degrees, [0, 180]; 0 when they are equal by ==.
    static float Angle(Quaternion a, Quaternion b);
    /// Four-component dot product.
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// The quaternion scaled to unit length; identity when its length is below 1e-6.
    static Quaternion Normalize(Quaternion q);

    /// Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) == *this.
    Vector3 EulerAngles() const;
    /// Sets this rotation from Euler angles in degrees (z, then x, then y).
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
    /// This quaternion scaled to unit length.
    Quaternion Normalized() const { return Normalize(*this); }
    /// Angle in degrees and unit axis of this rotation (angle 0 and axis Right for identity).
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// True when every component is finite.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }

    /// Composition: (a * b) rotates by b first, then by a.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    /// Rotates a vector.
    constexpr Vector3 operator*(Vector3 v) const {
        // v' = v + 2w (q x v) + 2 q x (q x v), with q the vector part.
        const Vector3 q(x, y, z);
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    /// Same rotation: |Dot| above 0.999999 (q and -q are the same rotation).
    bool operator==(Quaternion o) const;
    bool operator!=(Quaternion o) const { return !(*this == o); }
};

} // namespace engine
