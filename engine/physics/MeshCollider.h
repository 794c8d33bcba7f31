#pragma once
// A collider made from a render mesh's vertices and triangle indices. As a triangle mesh it suits static and
// kinematic level geometry; seams between its triangles are smoothed so a rolling ball does not hop over them.
// As a convex hull of the vertices it also suits dynamic bodies.

#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A triangle-mesh or convex-hull collider.
class MeshCollider : public Collider {
public:
    MeshCollider();
    /// Sets the mesh: vertices in the object's local space (metres) and three indices per triangle. Throws
    /// std::logic_error when the index count is not a multiple of three or an index is out of range.
    void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vector3>& GetVertices() const { return vertices; }
    const std::vector<uint32_t>& GetIndices() const { return indices; }
    /// Convex: the hull of the vertices (usable on dynamic bodies); otherwise the triangles themselves.
    bool IsConvex() const { return convex; }
    void SetConvex(bool value);

private:
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    bool convex = false;
};

} // namespace engine
