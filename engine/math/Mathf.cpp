/*
 * Implements rounding, wrapping, angle and smoothing helpers on plain scalars. The public rounding
 * functions share RoundEven, and the angle functions build on Repeat through DeltaAngle. Nothing
 * is stored here: SmoothDamp's velocity belongs to the caller, who passes the same variable on
 * each step.
 */
#include "engine/math/Mathf.h"

#include <stdexcept>

namespace engine {

namespace {

// floor(x) is within one of x, so x - floor(x) is exact in the same precision: no rounding mode is involved.
template <typename T> T RoundEven(T value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const T lower = std::floor(value);
    const T fraction = value - lower;
    if (fraction > T(0.5)) {
        return lower + T(1);
    }
    if (fraction < T(0.5)) {
        return lower;
    }
    // Exact halves pick the even neighbour: 2.5 has lower 2 and stays 2, 3.5 has lower 3 and
    // becomes 4.
    return std::fmod(lower, T(2)) == T(0) ? lower : lower + T(1);
}

template <typename T> int ToInt(T value) {
    const T rounded = RoundEven(value);
    if (!(rounded >= T(std::numeric_limits<int>::min()) && rounded <= T(std::numeric_limits<int>::max()))) {
        throw std::logic_error("Mathf::RoundHalfToEvenToInt: value is NaN or outside the int range");
    }
    return static_cast<int>(rounded);
}

} // namespace

float Mathf::RoundHalfToEven(float value) {
    // Adding positive zero turns a -0 result into +0.
    return RoundEven(value) + 0.0f;
}

double Mathf::RoundHalfToEven(double value) {
    return RoundEven(value) + 0.0;
}

int Mathf::RoundHalfToEvenToInt(float value) {
    return ToInt(value);
}

int Mathf::RoundHalfToEvenToInt(double value) {
    return ToInt(value);
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance scales with the larger value; the tiny floor lets 0 match 0 under the strict
    // comparison.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), EPSILON * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    // floor makes negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. Clamp absorbs
    // rounding error at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, so the short way is -20.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aims at current + delta, not target, so 350 towards 10 climbs to 370; the result is not
    // wrapped.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // Critically damped spring approximated by a cubic in omega * dt (stable for large steps).
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): at x = 1 it gives about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to maxSpeed * smoothTime caps the speed; target then moves to match,
    // which is why originalTarget was saved.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Clearing the velocity stops the next step from carrying on past the target.
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

} // namespace engine
