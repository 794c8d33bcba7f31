#pragma once
// Three-component float vector in the engine's left-handed space: +x right, +y up, +z forward.
// Cross follows the usual component formula, so Cross(Right, Up) == Forward; in this left-handed space the
// result points along the left-hand rule (thumb = a, index = b, middle = a x b).

#include "engine/math/Vector2.h"

namespace engine {

/// A 3D vector of floats; default zero; == is true when the squared distance is below 1e-10.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    /// (x, y, 0) from a 2D vector.
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    /// Widens a 2D vector with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    /// Drops z.
    explicit constexpr operator Vector2() const { return {x, y}; }

    /// (0, 0, 0).
    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1).
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    /// (0, 1, 0).
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    /// (0, -1, 0).
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    /// (0, 0, 1).
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    /// (0, 0, -1).
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    /// (1, 0, 0).
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    /// (-1, 0, 0).
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

    /// Length.
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    /// This vector scaled to length 1, or zero when its length is below 1e-5.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? Vector3(x / length, y / length, z / length) : Zero();
    }
    /// Scales this vector to length 1 (zero when its length is below 1e-5).
    void Normalize() { *this = Normalized(); }
    /// True when every component is finite.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// Component by index 0..2; throws std::logic_error otherwise.
    float& operator[](int index);
    /// Component by index 0..2; throws std::logic_error otherwise.
    float operator[](int index) const;

    /// Dot product.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product by the usual component formula: Cross(Right, Up) == Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Distance between two points.
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
    /// Interpolates with t clamped to [0, 1].
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// Interpolates without clamping t.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Unsigned angle between the vectors in degrees, [0, 180]; 0 when either is nearly zero.
    static float Angle(Vector3 from, Vector3 to);
    /// Angle in degrees, negative when the rotation from -> to runs against the axis (by the sign of
    /// Dot(axis, Cross(from, to))).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    /// The part of vector along onNormal (zero when onNormal is nearly zero).
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    /// The vector with its part along planeNormal removed.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    /// Moves current toward target by at most maxDistanceDelta.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    /// Turns current toward target by at most maxDegreesDelta (degrees) and changes its length by at most
    /// maxMagnitudeDelta; the result never passes target.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta, float maxMagnitudeDelta);
    /// Vector form of Mathf::SmoothDamp (velocity in units/s, times in seconds).
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    /// Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// The vector shortened to maxLength when longer.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    /// Component-wise minimum.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    /// Component-wise maximum.
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    /// Reflects direction off the plane with the given (unit) normal.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y, factor * normal.z + direction.z};
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    /// Approximate equality: squared distance below 1e-10.
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

} // namespace engine
