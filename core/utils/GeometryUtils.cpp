/*
 * Three independent calculations without shared state: the distance from a point to a line, the
 * entry of a ray into a sphere, and the placing of a world point behind a UI rectangle at a chosen
 * camera plane.
 */
#include "core/utils/GeometryUtils.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace DromelX {

float GeometryUtils::GetDistanceToRay(engine::Vector3 X0, const engine::Ray& ray) {
    const engine::Vector3 X1 = ray.origin;
    const engine::Vector3 X2 = ray.origin + ray.direction;
    // The cross product's length is a parallelogram's area; divided by its base it gives the
    // height, so any non-zero direction length works.
    return engine::Vector3::Cross(X0 - X1, X0 - X2).Magnitude() / (X2 - X1).Magnitude();
}

bool GeometryUtils::IntersectRaySphere(const engine::Ray& ray, engine::Vector3 sphereOrigin, float sphereRadius,
                                       float& t, engine::Vector3& q) {
    const engine::Vector3 m = ray.origin - sphereOrigin;
    // b and c belong to t² + 2bt + c = 0, which needs a unit-length direction. From (0, 0, -5)
    // along +z with radius 1 at the origin: b = -5, c = 24, discriminant 1, t = 4. t and q are
    // written only on a hit.
    const float b = engine::Vector3::Dot(m, ray.direction);
    const float c = engine::Vector3::Dot(m, m) - sphereRadius * sphereRadius;
    if (c > 0.0f && b > 0.0f) {
        return false;
    }
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return false;
    }
    t = std::max(0.0f, -b - std::sqrt(discriminant));
    q = ray.origin + ray.direction * t;
    return true;
}

engine::Vector3 GeometryUtils::WorldPositionForRectTransform(const engine::Transform& rt, const engine::Camera& cam,
                                                             float distanceFromCamera) {
    const engine::Transform& camera = *cam.GetTransform();
    const engine::Vector3 origin = camera.GetPosition();
    const engine::Vector3 normal = camera.Forward();
    const engine::Vector3 direction = (rt.GetPosition() - origin).Normalized();
    const engine::Vector3 planePoint = normal * distanceFromCamera;
    const float denominator = engine::Vector3::Dot(normal, direction);
    // Keeps the division below from blowing up when the direction lies almost within the plane.
    if (std::fabs(denominator) < 1e-6f) {
        return origin;
    }
    const float distance = engine::Vector3::Dot(planePoint - origin, normal) / denominator;
    return origin + direction * distance;
}

} // namespace DromelX
