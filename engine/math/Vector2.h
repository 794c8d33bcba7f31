#pragma once
// Two-component float vector (screen points, UI positions, texture coordinates).

#include "engine/math/Mathf.h"

namespace engine {

/// A 2D vector of floats; default zero; == is true when the squared distance is below 1e-10.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    /// (0, 0).
    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    /// (1, 1).
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    /// (0, 1).
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    /// (0, -1).
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    /// (1, 0).
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    /// (-1, 0).
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }

    /// Length.
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    /// Squared length.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// This vector scaled to length 1, or zero when it is (nearly) zero.
    Vector2 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? Vector2(x / length, y / length) : Zero();
    }
    /// Scales this vector to length 1 (zero when it is nearly zero).
    void Normalize() { *this = Normalized(); }
    /// True when both components are finite.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

    /// Component by index 0..1; throws std::logic_error otherwise.
    float& operator[](int index);
    /// Component by index 0..1; throws std::logic_error otherwise.
    float operator[](int index) const;

    /// Dot product.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Distance between two points.
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    /// Interpolates with t clamped to [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// Interpolates without clamping t.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Moves current toward target by at most maxDistanceDelta.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    /// Unsigned angle between the vectors in degrees, [0, 180]; 0 when either is nearly zero.
    static float Angle(Vector2 from, Vector2 to);
    /// Signed angle in degrees, positive counter-clockwise (from +x toward +y).
    static float SignedAngle(Vector2 from, Vector2 to);
    /// The vector rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    /// Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// The vector shortened to maxLength when longer.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    /// Component-wise minimum.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    /// Component-wise maximum.
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    /// Reflects direction off the plane with the given normal.
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }
    /// Vector form of Mathf::SmoothDamp (velocity in units/s, times in seconds).
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    /// Component-wise product.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    /// Component-wise quotient.
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    /// Approximate equality: squared distance below 1e-10.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

} // namespace engine
