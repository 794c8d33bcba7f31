#pragma once
// Scalar helpers shared by the engine and the game: clamps, interpolation, angles in degrees, smoothing, and the
// round-half-to-even rules that coins, scores and times rely on.

#include <cmath>
#include <limits>

namespace engine {

/// Scalar maths with the engine's conventions (angles in degrees, approximate compare, banker's rounding).
class Mathf {
public:
    /// Pi as a float.
    static constexpr float PI = 3.14159265358979323846f;
    /// Multiply degrees by this to get radians.
    static constexpr float DEG2RAD = PI / 180.0f;
    /// Multiply radians by this to get degrees.
    static constexpr float RAD2DEG = 180.0f / PI;
    /// The smallest positive float (a denormal); the floor of Approximately's tolerance.
    static constexpr float EPSILON = std::numeric_limits<float>::denorm_min();
    /// Positive infinity, used as "no limit" (for instance SmoothDamp's maximum speed).
    static constexpr float INFINITY_F = std::numeric_limits<float>::infinity();

    /// Rounds to the nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> 0); NaN stays NaN.
    static float RoundHalfToEven(float value);
    /// Rounds to the nearest integer, halves to the even neighbour, in double precision.
    static double RoundHalfToEven(double value);
    /// Rounds half to even and converts; throws std::logic_error for NaN or a result outside int.
    static int RoundHalfToEvenToInt(float value);
    /// Rounds half to even and converts; throws std::logic_error for NaN or a result outside int.
    static int RoundHalfToEvenToInt(double value);
    /// Largest integer not above the value, as int.
    static int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
    /// Smallest integer not below the value, as int.
    static int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

    /// Limits the value to [min, max].
    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    /// Limits the value to [min, max].
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    /// Limits the value to [0, 1].
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    /// Interpolates from a to b with t clamped to [0, 1].
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    /// Interpolates from a to b without clamping t.
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    /// True when |a - b| is below max(1e-6 * max(|a|, |b|), 8 * EPSILON).
    static bool Approximately(float a, float b);
    /// Wraps t into [0, length); length must be positive.
    static float Repeat(float t, float length);
    /// Bounces t back and forth between 0 and length.
    static float PingPong(float t, float length);
    /// Shortest signed difference from current to target, degrees in (-180, 180].
    static float DeltaAngle(float current, float target);
    /// Interpolates angles in degrees along the shortest way, t clamped.
    static float LerpAngle(float a, float b, float t);
    /// Moves current toward target by at most maxDelta (a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    /// Like MoveTowards for angles in degrees, taking the shortest way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// One critically damped smoothing step toward target; updates the velocity (units/s). Times in seconds.
    /// A zero or negative deltaTime returns current and leaves the velocity alone.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    /// Hermite smooth interpolation between from and to with t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    /// 1 for zero and positive values, -1 for negative ones.
    static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
    /// Absolute value.
    static float Abs(float value) { return std::fabs(value); }
    /// The smaller of two values.
    static float Min(float a, float b) { return a < b ? a : b; }
    /// The larger of two values.
    static float Max(float a, float b) { return a > b ? a : b; }
    /// True for values that are neither infinite nor NaN.
    static bool IsFinite(float value) { return std::isfinite(value); }
};

} // namespace engine
