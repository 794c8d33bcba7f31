#pragma once
// A collider made from a render mesh's vertices and triangle indices. As a triangle mesh it suits static and
// kinematic level geometry; seams between its triangles are smoothed so a rolling ball does not hop over them.
// As a convex hull of the vertices it also suits dynamic bodies. Given a render mesh (SetSharedMesh) it keeps the
// mesh, so templates store the collider by that shared mesh and copies share it with the object's MeshFilter.

#include "engine/physics/Collider.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mesh;

/// A triangle-mesh or convex-hull collider.
class MeshCollider : public Collider {
public:
    MeshCollider();
    /// Sets the mesh: vertices in the object's local space (metres) and three indices per triangle. Throws
    /// std::logic_error when the index count is not a multiple of three or an index is out of range.
    void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
    /// Sets the shape from a render mesh (every sub-mesh's triangles) and keeps it as the shared mesh; null
    /// clears the shape. Throws std::logic_error when the mesh holds non-finite vertices.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    /// The render mesh the shape was made from, or null when it was set from arrays.
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return sharedMesh; }
    const std::vector<Vector3>& GetVertices() const { return vertices; }
    const std::vector<uint32_t>& GetIndices() const { return indices; }
    /// Convex: the hull of the vertices (usable on dynamic bodies); otherwise the triangles themselves.
    bool IsConvex() const { return convex; }
    void SetConvex(bool value);

    /// The stored fields: those of Collider, the shared mesh and the convex flag.
    static FieldList<MeshCollider> Fields();

private:
    void WrapArrays();
    void TakeSharedMesh();
    std::string CheckMesh();

    std::shared_ptr<Mesh> sharedMesh;
    std::string meshError;
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    bool convex = false;
};

} // namespace engine
