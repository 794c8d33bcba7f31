/*
 * Evaluates waves and their slopes as pure functions, with no shared state. GetValue and
 * GetDerivative choose the rule by type: periodic bumps go through GetPeriodT and the 01
 * functions, S-bend chains through ArcPhase, and circle types are computed in place. Angles stay
 * in degrees until Cos and Sin convert them. A value function and its slope split the range at the
 * same points, so a change to one branch needs the matching change in the other.
 */
#include "geometry/Wave.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Vexa {

namespace {

float Cos(float degrees) {
    return std::cos(degrees * Wave::DEG_TO_RAD);
}

float Sin(float degrees) {
    return std::sin(degrees * Wave::DEG_TO_RAD);
}

/// x minus its integer part truncated toward zero, plus 1 when negative: always in [0, 1).
float Frac(float x) {
    float f = x - std::trunc(x);
    if (f < 0.0f) {
        f += 1.0f;
    }
    // A tiny negative x such as -1e-9 becomes exactly 1 when 1 is added in float, so it is folded
    // to 0 to keep the result below 1.
    return f >= 1.0f ? 0.0f : f;
}

float Ease(float x, WaveType waveType) {
    return Curve::GetValue(x, Wave::GetCurve(waveType), 0.0f);
}

float EaseSlope(float x, WaveType waveType) {
    return Curve::GetDerivative(x, Wave::GetCurve(waveType), 0.0f);
}

/// Position P of an S-bend chain and its period split (n whole periods, q in [0, 1)).
void ArcPhase(float t, float start, float finish, float& n, float& q) {
    const float p = start + (finish - start) * engine::Mathf::Clamp01(t);
    // Floor, not truncation, keeps q non-negative for negative positions: p = -0.25 gives n = -1
    // and q = 0.75, and p = 2.5 gives n = 2 and q = 0.5.
    n = std::floor(p);
    q = p - n;
}

/// k and beta of the S-bend rates.
void ArcSlope(float q, float degrees, float& k, float& beta) {
    if (q <= 0.5f) {
        k = 1.0f;
        beta = 2.0f * q * degrees;
    } else {
        k = -1.0f;
        // The angle jumps by 180 degrees at q = 0.5 while k changes sign, so the slope stays
        // continuous: with 90 degrees, sin(90) = 1 on the left and -sin(270) = 1 on the right.
        beta = degrees + 180.0f - 2.0f * (q - 0.5f) * degrees;
    }
}

} // namespace

CurveType Wave::GetCurve(WaveType waveType) {
    const int w = static_cast<int>(waveType);
    if (w >= static_cast<int>(WaveType::Sine) && w <= static_cast<int>(WaveType::Quint)) {
        // Relies on the numbering of both enums: Sine (2) maps to 4 and Quint (6) to 16.
        return static_cast<CurveType>(3 * w - 2);
    }
    return CurveType::Null;
}

float Wave::GetPeriodT(float t, float start, float finish) {
    return Frac(start + (finish - start) * engine::Mathf::Clamp01(t));
}

float Wave::GetValue01(float p, WaveType waveType) {
    // The four quarters replay one easing forward or backward, twice subtracted from 2. With the
    // Null easing, which is 0 throughout, the bump becomes a step: 0 up to p = 0.25, 2 up to p =
    // 0.75, then 0 again.
    if (p <= 0.25f) {
        return Ease(4.0f * p, waveType);
    }
    if (p <= 0.5f) {
        return 2.0f - Ease(2.0f - 4.0f * p, waveType);
    }
    if (p <= 0.75f) {
        return 2.0f - Ease(4.0f * p - 2.0f, waveType);
    }
    return Ease(4.0f - 4.0f * p, waveType);
}

float Wave::GetDerivative01(float p, WaveType waveType) {
    // Same quarters and arguments as GetValue01. The inner factor of 4 is left out here and is
    // accounted for in GetDerivative.
    if (p <= 0.25f) {
        return EaseSlope(4.0f * p, waveType);
    }
    if (p <= 0.5f) {
        return EaseSlope(2.0f - 4.0f * p, waveType);
    }
    if (p <= 0.75f) {
        return -EaseSlope(4.0f * p - 2.0f, waveType);
    }
    return -EaseSlope(4.0f - 4.0f * p, waveType);
}

float Wave::GetArcCosValue01(float q, float degrees) {
    if (q <= 0.5f) {
        return 1.0f - Cos(2.0f * q * degrees);
    }
    // The leading constants join the halves. For 90 degrees the value is 1 at q = 0.5 from both
    // sides and 2 at q = 1; in general one period gains 2 * (1 - cos(degrees)).
    return Cos(degrees + 180.0f) - Cos(degrees) + 1.0f - Cos(degrees + 180.0f - 2.0f * (q - 0.5f) * degrees);
}

float Wave::GetArcSinValue01(float q, float degrees) {
    if (q <= 0.5f) {
        return Sin(2.0f * q * degrees);
    }
    // Joined in the same way: sin(degrees) at q = 0.5 and 2 * sin(degrees) at q = 1.
    return Sin(degrees) - Sin(degrees + 180.0f) + Sin(degrees + 180.0f - 2.0f * (q - 0.5f) * degrees);
}

float Wave::GetArcCosValue(float t, float start, float finish, float degrees) {
    float n = 0.0f, q = 0.0f;
    ArcPhase(t, start, finish, n, q);
    // Whole periods add their full gain, so the chain goes on climbing instead of repeating. With
    // 90 degrees and p = 2.5 this is (2 * 2 + 1) / 2 = 2.5.
    return (n * GetArcCosValue01(1.0f, degrees) + GetArcCosValue01(q, degrees)) / 2.0f;
}

float Wave::GetArcSinValue(float t, float start, float finish, float degrees) {
    float n = 0.0f, q = 0.0f;
    ArcPhase(t, start, finish, n, q);
    return (n * GetArcSinValue01(1.0f, degrees) + GetArcSinValue01(q, degrees)) / 2.0f;
}

float Wave::GetArcCosDerivative(float t, float start, float finish, float degrees) {
    float n = 0.0f, q = 0.0f, k = 0.0f, beta = 0.0f;
    ArcPhase(t, start, finish, n, q);
    ArcSlope(q, degrees, k, beta);
    // The sine chain uses the same k and factor with Cos(beta), so the two rates together give the
    // direction of the bend.
    return k * DEG_TO_RAD * degrees * Sin(beta) / 2.0f;
}

float Wave::GetArcSinDerivative(float t, float start, float finish, float degrees) {
    float n = 0.0f, q = 0.0f, k = 0.0f, beta = 0.0f;
    ArcPhase(t, start, finish, n, q);
    ArcSlope(q, degrees, k, beta);
    return k * DEG_TO_RAD * degrees * Cos(beta) / 2.0f;
}

float Wave::GetArcCosDerivative01(float q, float degrees) {
    float k = 0.0f, beta = 0.0f;
    ArcSlope(q, degrees, k, beta);
    return k * DEG_TO_RAD * degrees * Sin(beta);
}

float Wave::GetArcSinDerivative01(float q, float degrees) {
    float k = 0.0f, beta = 0.0f;
    ArcSlope(q, degrees, k, beta);
    return k * DEG_TO_RAD * degrees * Cos(beta);
}

float Wave::GetCircleCosValue(float t, float degrees) {
    // The sign makes the cosine half follow the turn direction, while the sine half is the same
    // for both: at t = 1, 90 degrees gives 0.5 and 0.5, and -90 gives -0.5 and 0.5.
    return engine::Mathf::Sign(degrees) * (1.0f - Cos(t * degrees)) / 2.0f;
}

float Wave::GetCircleSinValue(float t, float degrees) {
    return engine::Mathf::Sign(degrees) * Sin(t * degrees) / 2.0f;
}

float Wave::GetCircleCosDerivative(float t, float degrees) {
    return engine::Mathf::Sign(degrees) * degrees * DEG_TO_RAD * Sin(t * degrees) / 2.0f;
}

float Wave::GetCircleSinDerivative(float t, float degrees) {
    return engine::Mathf::Sign(degrees) * degrees * DEG_TO_RAD * Cos(t * degrees) / 2.0f;
}

engine::Vector2 Wave::GetArcValue01(float q, float degrees, bool alternate) {
    // Starting at 90 + degrees / 2 lays the chord of the first half along x. For 90 degrees the
    // angle runs from 135 to 45, ending at about (1.414, 0).
    const float a = 90.0f + degrees / 2.0f;
    if (q > 0.5f && alternate) {
        const float b = a - 2.0f * (q - 0.5f) * degrees;
        // Continues from the end of the first half with y mirrored, reaching about (2.828, 0) at q
        // = 1 for 90 degrees. Without alternate the point stays on the same circle and ends at
        // about (1.414, -1.414).
        return {Cos(b) - 3.0f * Cos(a), Sin(a) - Sin(b)};
    }
    const float b = a - 2.0f * q * degrees;
    return {Cos(b) - Cos(a), Sin(b) - Sin(a)};
}

engine::Vector2 Wave::GetArcValue(float t, float start, float finish, float degrees, bool alternate) {
    float n = 0.0f, q = 0.0f;
    ArcPhase(t, start, finish, n, q);
    return GetArcValue01(q, degrees, alternate) + GetArcValue01(1.0f, degrees, alternate) * n;
}

engine::Vector2 Wave::GetArcDerivative01(float q, float degrees, bool alternate) {
    const float a = 90.0f + degrees / 2.0f;
    if (q > 0.5f && alternate) {
        const float b = a - 2.0f * (q - 0.5f) * degrees;
        // Unit direction with y flipped to match the mirrored half of GetArcValue01.
        return {Sin(b), Cos(b)};
    }
    const float b = a - 2.0f * q * degrees;
    return {Sin(b), -Cos(b)};
}

engine::Vector2 Wave::GetArcDerivative(float t, float start, float finish, float degrees, bool alternate) {
    float n = 0.0f, q = 0.0f;
    ArcPhase(t, start, finish, n, q);
    engine::Vector2 d = GetArcDerivative01(q, degrees, alternate);
    // GetArcDerivative01 assumes a growing phase and a positive angle. A reversed phase range and
    // a negative angle each turn the direction round, and both together cancel out.
    if (start > finish) {
        d = -d;
    }
    if (degrees < 0.0f) {
        d = -d;
    }
    return d;
}

float Wave::GetValue(float t, WaveType waveType, float start, float finish, float degrees) {
    // Total angle swept for t from 0 to 1: start 0, finish 0.5 and 90 degrees give 90. Only the
    // difference of the phases matters to the circle types.
    const float phi = 2.0f * (finish - start) * degrees;
    const float sigma = phi >= 0.0f ? 1.0f : -1.0f;
    switch (waveType) {
    case WaveType::Zero:
        return 0.0f;
    case WaveType::Linear:
        return t;
    case WaveType::ArcCos:
        // Subtracting the value at t = 0 makes the wave start at 0 even when start is not a whole
        // period.
        return GetArcCosValue(t, start, finish, degrees) - GetArcCosValue(0.0f, start, finish, degrees);
    case WaveType::ArcSin:
        return GetArcSinValue(t, start, finish, degrees) - GetArcSinValue(0.0f, start, finish, degrees);
    case WaveType::CircleCos:
        return sigma * (1.0f - Cos(phi * t)) / 2.0f;
    case WaveType::CircleSin:
        return sigma * Sin(phi * t) / 2.0f;
    default:
        // Halving turns the bump's height of 2 into 1. Null and numbers outside the enum also land
        // here.
        return (GetValue01(GetPeriodT(t, start, finish), waveType) -
                GetValue01(GetPeriodT(0.0f, start, finish), waveType)) /
               2.0f;
    }
}

float Wave::GetDerivative(float t, WaveType waveType, float start, float finish, float degrees) {
    const float phi = 2.0f * (finish - start) * degrees;
    const float sigma = phi >= 0.0f ? 1.0f : -1.0f;
    switch (waveType) {
    case WaveType::Zero:
        return 0.0f;
    case WaveType::Linear:
        return 1.0f;
    case WaveType::ArcCos:
        return GetArcCosDerivative(t, start, finish, degrees);
    case WaveType::ArcSin:
        return GetArcSinDerivative(t, start, finish, degrees);
    case WaveType::CircleCos:
        return sigma * phi * DEG_TO_RAD * Sin(phi * t) / 2.0f;
    case WaveType::CircleSin:
        return sigma * phi * DEG_TO_RAD * Cos(phi * t) / 2.0f;
    default:
        // The factor 4 missing from GetDerivative01 and the halving in GetValue combine to this 2.
        return 2.0f * (finish - start) * GetDerivative01(GetPeriodT(t, start, finish), waveType);
    }
}

} // namespace Vexa
