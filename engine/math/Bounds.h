#pragma once
// Axis-aligned bounding box as a centre and half-size (extents).

#include "engine/math/Ray.h"

namespace engine {

/// An axis-aligned box: centre and extents (half the size along each axis).
struct Bounds {
    Vector3 center;
    /// Half the size along each axis.
    Vector3 extents;

    constexpr Bounds() = default;
    /// A box from its centre and its full size (extents = size / 2).
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    /// The box spanning the two corners.
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    /// Full size (2 * extents).
    constexpr Vector3 Size() const { return extents * 2.0f; }
    /// The corner with the smallest coordinates.
    constexpr Vector3 Min() const { return center - extents; }
    /// The corner with the largest coordinates.
    constexpr Vector3 Max() const { return center + extents; }
    /// Sets the box from its two corners.
    void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }
    /// Grows the box to include the point.
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    /// Grows the box to include another box.
    void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
    }
    /// Grows the size by amount along every axis (extents by half of it).
    void Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }
    /// True when the point is inside or on the surface.
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    /// True when the boxes overlap or touch.
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    /// The point of the box nearest to p (p itself when inside).
    constexpr Vector3 ClosestPoint(Vector3 p) const { return Vector3::Max(Min(), Vector3::Min(Max(), p)); }
    /// Squared distance from p to the box (0 inside).
    constexpr float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }
    /// Slab test; true when the ray meets the box, distance = entry distance along the ray (0 from inside).
    bool IntersectRay(const Ray& ray, float& distance) const {
        float tMin = 0.0f;
        float tMax = Mathf::INFINITY_F;
        const Vector3 lo = Min(), hi = Max();
        for (int axis = 0; axis < 3; ++axis) {
            const float origin = ray.origin[axis];
            const float direction = ray.direction[axis];
            if (std::fabs(direction) < 1e-12f) {
                if (origin < lo[axis] || origin > hi[axis]) {
                    return false;
                }
                continue;
            }
            float t1 = (lo[axis] - origin) / direction;
            float t2 = (hi[axis] - origin) / direction;
            if (t1 > t2) {
                const float swap = t1;
                t1 = t2;
                t2 = swap;
            }
            tMin = Mathf::Max(tMin, t1);
            tMax = Mathf::Min(tMax, t2);
            if (tMin > tMax) {
                return false;
            }
        }
        distance = tMin;
        return true;
    }
    /// True when the ray meets the box.
    bool IntersectRay(const Ray& ray) const {
        float distance = 0.0f;
        return IntersectRay(ray, distance);
    }
    /// Approximate equality of centre and extents (Vector3 ==).
    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    bool operator!=(const Bounds& o) const { return !(*this == o); }
};

} // namespace engine
