#pragma once
// Geometry of rays and spheres, and the world point for a UI rectangle seen through a camera.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace DromelX {

/// Static geometry helpers.
class GeometryUtils {
public:
    /// Distance from X0 to the infinite line through the ray's origin and origin + direction, metres.
    static float GetDistanceToRay(engine::Vector3 X0, const engine::Ray& ray);
    /// The first point of the ray in the sphere: t is the distance along the ray (0 when the origin is inside)
    /// and q the point; false when the ray misses or starts outside pointing away.
    static bool IntersectRaySphere(const engine::Ray& ray, engine::Vector3 sphereOrigin, float sphereRadius, float& t,
                                   engine::Vector3& q);
    /// Where the ray from the camera towards the rectangle's world position meets the plane facing the camera
    /// through the camera's forward axis times distanceFromCamera (taken from the world origin); the camera's
    /// own position when the ray runs parallel to that plane.
    static engine::Vector3 WorldPositionForRectTransform(const engine::Transform& rt, const engine::Camera& cam,
                                                         float distanceFromCamera);
};

} // namespace DromelX
