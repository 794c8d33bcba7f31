#pragma once
// The growable mesh builder every level-editor generator fills vertex by vertex and triangle by triangle before
// writing it into an engine mesh. Normals are stored as given (not normalised); every added vertex is white.
// Triangles wind clockwise seen from their front (the engine's convention); the winding is the caller's.
// Indices are not validated while building: an out-of-range vertex or sub-mesh index is a caller error.

#include "geometry/MeshTypes.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Mesh builder with sub-meshes and 32-bit indices.
class EditableMesh {
public:
    std::vector<engine::Vector3> vertices;       ///< Positions, metres.
    std::vector<engine::Vector3> normals;        ///< Normals as given.
    std::vector<engine::Vector2> uvs;            ///< Texture coordinates, channel 0.
    std::vector<engine::Color32> colors32;       ///< Vertex colours.
    std::vector<std::vector<int32_t>> triangles; ///< Vertex indices per sub-mesh, three per triangle.

    /// An empty builder with that many empty sub-meshes.
    explicit EditableMesh(int subMeshCount);
    /// A builder holding a copy of an engine mesh (vertices, normals, uv 0, colours, every sub-mesh's indices);
    /// missing channels are filled (normal up, uv zero, white) so the four lists stay the same length.
    explicit EditableMesh(const engine::Mesh& originalMesh);

    /// The index the next added vertex gets (equal to the vertex count).
    int32_t nextVertexIndex() const { return nextIndex; }

    /// Appends a white vertex and returns its index.
    int32_t AddVertex(engine::Vector3 position, engine::Vector3 normal, engine::Vector2 uv);
    /// Appends the three indices to the sub-mesh's list, in that order.
    void AddTriangle(int32_t vertexIndex0, int32_t vertexIndex1, int32_t vertexIndex2, int submeshIndex);
    /// Adds a vertex interpolated between two (factor clamped to [0, 1]; the normal is not renormalised).
    int32_t AddVertexLerp(int32_t vertexIndex0, int32_t vertexIndex1, float lerpFactor);
    /// Adds a vertex at the mean position, normal and uv of the given vertices.
    int32_t AddVertexMedian(const std::vector<int32_t>& vertexIndices);

    engine::Vector3 GetVertex(int32_t vertexIndex) const { return vertices[static_cast<size_t>(vertexIndex)]; }
    engine::Vector3 GetNormal(int32_t vertexIndex) const { return normals[static_cast<size_t>(vertexIndex)]; }
    engine::Vector2 GetUV(int32_t vertexIndex) const { return uvs[static_cast<size_t>(vertexIndex)]; }

    /// The vertex count and the number of index entries over all sub-meshes.
    MeshStats stats() const;

    /// Replaces the engine mesh's contents (its name stays): vertices, normals, uv 0, colours and one sub-mesh
    /// per index list. Declares 32-bit indices when there are more vertices than 16 bits can address.
    void ExportTo(engine::Mesh& mesh) const;

    /// Texture coordinate of a new point that keeps its placement relative to the edge from neighbour 1 to
    /// neighbour 2, carried into texture space and scaled.
    engine::Vector2 CalculateUV(engine::Vector3 vertexPosition, int32_t neighbour1Index, int32_t neighbour2Index,
                                float uvScale) const;

    /// The largest vertex count that 16-bit indices address.
    static constexpr int MAX_16BIT_VERTICES = 65535;

private:
    int32_t nextIndex = 0;
};

} // namespace Vexa
