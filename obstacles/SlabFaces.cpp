/*
 * Stateless helpers that fill vertices and compute directions for box-shaped pieces, working on
 * plain vectors.
 */
#include "obstacles/SlabFaces.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Vexa::slab {

using engine::Vector2;
using engine::Vector3;

Point3D Point(Vector3 position, Vector3 normal, Vector2 uv) {
    Point3D point;
    point.position = position;
    point.normal = normal;
    point.uv = uv;
    return point;
}

// Keeps y and the length: (1, 0, 0) turned by 90 becomes (0, 0, -1).
Vector3 TurnY(Vector3 v, float degrees) {
    const float a = degrees * engine::Mathf::DEG2RAD;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// The result is not normalised; it has unit length when forward is horizontal and of unit length.
Vector3 SideAxis(Vector3 forward) {
    return Vector3::Cross(Vector3::Up(), forward);
}

Vector3 FaceNormal(int face) {
    switch (face) {
    case 0:
        return {0.0f, -1.0f, 0.0f};
    case 1:
        return {0.0f, 1.0f, 0.0f};
    case 2:
        return {0.0f, 0.0f, 1.0f};
    case 3:
        return {0.0f, 0.0f, -1.0f};
    case 4:
        return {1.0f, 0.0f, 0.0f};
    default:
        return {-1.0f, 0.0f, 0.0f};
    }
}

} // namespace Vexa::slab
