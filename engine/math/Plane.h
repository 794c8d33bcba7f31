#pragma once
// An infinite plane: all points p with Dot(normal, p) + distance == 0.

#include "engine/math/Ray.h"

namespace engine {

/// A plane given by a unit normal and the signed distance of the origin from it along -normal.
struct Plane {
    /// Unit normal; the positive side is the side it points to.
    Vector3 normal = Vector3::Up();
    /// Dot(normal, p) + distance is the signed distance of p from the plane.
    float distance = 0.0f;

    constexpr Plane() = default;
    /// The plane through point with the given normal (normalised here).
    Plane(Vector3 inNormal, Vector3 point) : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, point)) {}
    /// The plane with the given normal (normalised here) and distance.
    Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    /// The plane through three points; the normal follows Cross(b - a, c - a).
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a)) {}

    /// Signed distance of the point (positive on the normal's side).
    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    /// True when the point is strictly on the normal's side.
    constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    /// True when both points are on the same side.
    constexpr bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    /// The point of the plane nearest to the given one (its projection).
    constexpr Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    /// The plane facing the other way.
    constexpr Plane Flipped() const {
        Plane p;
        p.normal = -normal;
        p.distance = -distance;
        return p;
    }
    /// Intersects the ray with the plane. Returns true when it hits in front of the origin; enter is the
    /// distance along the ray (negative when the plane is behind, 0 when the ray is parallel).
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float offset = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-12f) {
            enter = 0.0f;
            return false;
        }
        enter = offset / along;
        return enter > 0.0f;
    }
};

} // namespace engine
