#pragma once
// A half-line for ray casts and picking.

#include "engine/math/Vector3.h"

namespace engine {

/// A ray from origin along a unit direction.
struct Ray {
    Vector3 origin;
    /// Unit length (normalised by the constructor; zero when given a zero direction).
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    /// A ray; the direction is normalised.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    /// The point distance units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
