#pragma once
// The one-dimensional wave functions that make up a path: each axis of a Backbone, its twist and its width is a
// Wave of the path parameter t in [0, 1], chosen by a WaveType, with a phase range (start, finish) and, for the
// arc and circle types, an angle in degrees. Every wave is 0 at t = 0. Angles are degrees; the conversion factor
// to radians is the float 0.017453292 the stored levels were made with.

#include "core/Curve.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace Vexa {

/// Shape of one wave; stored in level data and never renumbered.
enum class WaveType : int32_t {
    Null = -1,     ///< Periodic rule with an easing that is always 0.
    Zero = 0,      ///< Constant 0.
    Linear = 1,    ///< t itself, not clamped.
    Sine = 2,      ///< Periodic bump from the sine easing.
    Quad = 3,      ///< Periodic bump from the quadratic easing.
    Cubic = 4,     ///< Periodic bump from the cubic easing.
    Quart = 5,     ///< Periodic bump from the quartic easing.
    Quint = 6,     ///< Periodic bump from the quintic easing.
    ArcCos = 7,    ///< Cosine half of a chain of circular S-bends.
    ArcSin = 8,    ///< Sine half of a chain of circular S-bends.
    CircleCos = 9, ///< Cosine half of one circular arc.
    CircleSin = 10 ///< Sine half of one circular arc.
};

/// Static wave evaluation; degrees is always the owning path's arc angle.
class Wave {
public:
    /// Value of the wave at t (0 at t = 0).
    static float GetValue(float t, WaveType waveType, float start, float finish, float degrees);
    /// Rate of the wave at t (the S-bend rates carry no phase-range factor).
    static float GetDerivative(float t, WaveType waveType, float start, float finish, float degrees);

    /// The periodic bump over one period p in [0, 1): rises from 0 to 2 and back.
    static float GetValue01(float p, WaveType waveType);
    /// Slope of the bump's easing on each quarter of the period.
    static float GetDerivative01(float p, WaveType waveType);

    /// S-bend cosine chain at t: (n * U(1) + U(q)) / 2.
    static float GetArcCosValue(float t, float start, float finish, float degrees);
    /// S-bend sine chain at t: (n * V(1) + V(q)) / 2.
    static float GetArcSinValue(float t, float start, float finish, float degrees);
    /// Rate of the S-bend cosine chain.
    static float GetArcCosDerivative(float t, float start, float finish, float degrees);
    /// Rate of the S-bend sine chain.
    static float GetArcSinDerivative(float t, float start, float finish, float degrees);
    /// U(q) of one S-bend period, q in [0, 1].
    static float GetArcCosValue01(float q, float degrees);
    /// V(q) of one S-bend period, q in [0, 1].
    static float GetArcSinValue01(float q, float degrees);

    /// Easing of a periodic wave type (3w - 2 for Sine to Quint, else Null).
    static CurveType GetCurve(WaveType waveType);
    /// The phase p(t) = frac(start + (finish - start) * clamp01(t)).
    static float GetPeriodT(float t, float start, float finish);
    /// sign(D) * (1 - cos(tD)) / 2.
    static float GetCircleCosValue(float t, float degrees);
    /// sign(D) * sin(tD) / 2.
    static float GetCircleSinValue(float t, float degrees);
    /// sign(D) * D * rad * sin(tD) / 2.
    static float GetCircleCosDerivative(float t, float degrees);
    /// sign(D) * D * rad * cos(tD) / 2.
    static float GetCircleSinDerivative(float t, float degrees);
    /// Slope of U over one period (no halving).
    static float GetArcCosDerivative01(float q, float degrees);
    /// Slope of V over one period (no halving).
    static float GetArcSinDerivative01(float q, float degrees);
    /// Planar arc point of one period; alternate mirrors the second half.
    static engine::Vector2 GetArcValue01(float q, float degrees, bool alternate);
    /// Planar arc chain point at t.
    static engine::Vector2 GetArcValue(float t, float start, float finish, float degrees, bool alternate);
    /// Planar arc direction of one period.
    static engine::Vector2 GetArcDerivative01(float q, float degrees, bool alternate);
    /// Planar arc chain direction at t.
    static engine::Vector2 GetArcDerivative(float t, float start, float finish, float degrees, bool alternate);

    /// Degrees to radians as stored levels compute it.
    static constexpr float DEG_TO_RAD = 0.017453292f;
};

} // namespace Vexa
