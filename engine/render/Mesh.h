#pragma once
// Triangle mesh data on the CPU: positions, normals, two UV channels, 8-bit colours, optional tangents and any
// number of sub-meshes with 32-bit indices (one material slot each). The GPU copy is made on demand when a renderer
// draws the mesh and refreshed after any edit. Triangles wind clockwise when seen from their front.
//
// Stored form (templates carry generated meshes inline; "Meshes/X" loads a .json file of the same form):
//     {"name":"Terrain","vertices":B,"normals":B,"uv0":B,"uv1":B,"colors":B,"tangents":B,"subMeshes":[B, ...],
//      "indexFormat":1,"bounds":{"center":{...},"extents":{...}}}
// where each B is the Base64 of a little-endian array (engine/render/PackedArrays.h): float x,y,z per vertex and
// normal, u,v per UV, x,y,z,w per tangent, r,g,b,a bytes per colour, and uint32 indices per sub-mesh; an empty
// text is an empty channel. A read fails (and names the fault) when a channel is not whole values, a channel's
// length differs from the vertex count, a vertex is not finite, an index count is not a multiple of three or an
// index is not below the vertex count. Writing the same mesh twice gives the same text.

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/GpuHandle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mesh;
template <class T> class FieldList;

/// Width of the indices a mesh declares; the data is always stored and uploaded as 32-bit.
enum class IndexFormat { UInt16, UInt32 };

/// One mesh placed by a matrix, for Mesh::CombineMeshes.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;                  ///< Source mesh (skipped when null).
    int subMeshIndex = 0;                        ///< Sub-mesh of the source to take.
    Matrix4x4 transform = Matrix4x4::Identity(); ///< Source-to-result matrix (ignored when useMatrices is false).
};

/// Editable mesh; copyable (the copy has no GPU data of its own until drawn).
class Mesh {
public:
    Mesh() = default;
    /// An empty mesh with a name.
    explicit Mesh(std::string name) : name(std::move(name)) {}
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    ~Mesh();

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Vertex positions, local metres.
    const std::vector<Vector3>& GetVertices() const { return vertices; }
    void SetVertices(std::vector<Vector3> values);
    /// Vertex normals (unit length expected, not enforced); empty or one per vertex.
    const std::vector<Vector3>& GetNormals() const { return normals; }
    void SetNormals(std::vector<Vector3> values);
    /// Texture coordinates of channel 0 or 1; empty or one per vertex.
    const std::vector<Vector2>& GetUV(int channel = 0) const;
    void SetUVs(int channel, std::vector<Vector2> values);
    /// Vertex colours; empty (white) or one per vertex.
    const std::vector<Color32>& GetColors32() const { return colors; }
    void SetColors32(std::vector<Color32> values);
    /// Vertex colours as floats (converted to 8 bits each).
    void SetColors(const std::vector<Color>& values);
    /// Tangents (xyz direction, w handedness); empty or one per vertex.
    const std::vector<Vector4>& GetTangents() const { return tangents; }
    void SetTangents(std::vector<Vector4> values);

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    /// Grows or shrinks the sub-mesh list; new sub-meshes are empty.
    void SetSubMeshCount(int count);
    /// Triangle indices of one sub-mesh; throws std::logic_error for an index out of range.
    const std::vector<uint32_t>& GetTriangles(int subMesh) const;
    /// All sub-meshes' indices in order.
    std::vector<uint32_t> GetAllTriangles() const;
    /// Number of indices in one sub-mesh.
    int GetIndexCount(int subMesh) const { return static_cast<int>(GetTriangles(subMesh).size()); }
    /// Sets one sub-mesh's triangles (grows the sub-mesh list when needed). Throws std::logic_error when the count
    /// is not a multiple of 3 or an index is not below VertexCount().
    void SetTriangles(std::vector<uint32_t> indices, int subMesh, bool calculateBounds = true);
    /// Replaces every sub-mesh by one list of triangles.
    void SetTriangles(std::vector<uint32_t> indices);

    IndexFormat GetIndexFormat() const { return indexFormat; }
    void SetIndexFormat(IndexFormat format) { indexFormat = format; }

    /// Axis-aligned bounds in local space.
    const Bounds& GetBounds() const { return bounds; }
    void SetBounds(const Bounds& value) { bounds = value; }
    /// Fits the bounds to the vertices (zero box at the origin for no vertices).
    void RecalculateBounds();
    /// Area-weighted smooth normals from the triangles (vertices shared by index only).
    void RecalculateNormals();
    /// Removes all vertex data and sub-meshes; the name stays.
    void Clear();

    /// Replaces this mesh by the given pieces: one sub-mesh per instance, or a single one when mergeSubMeshes.
    /// Normals and tangents go through the inverse transpose; channels missing in some sources are filled with
    /// defaults (white colour, zero UV, up normal) when other sources have them.
    void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    /// Changes with every edit; the GPU copy is refreshed when it differs.
    uint64_t Version() const { return version; }
    /// GPU names of this mesh (used by the render system only).
    GpuHandle& Gpu() const { return gpu; }

    /// The stored fields (see the top of this file).
    static FieldList<Mesh> Fields();

private:
    void Touch() {
        version = ++versionCounter;
        ReleaseStored();
    }
    void PackStored();
    void UnpackStored();
    std::string CheckStored();
    void ReleaseStored();

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv0;
    std::vector<Vector2> uv1;
    std::vector<Color32> colors;
    std::vector<Vector4> tangents;
    std::vector<std::vector<uint32_t>> subMeshes;
    IndexFormat indexFormat = IndexFormat::UInt16;
    Bounds bounds;
    uint64_t version = ++versionCounter;
    mutable GpuHandle gpu;
    static inline uint64_t versionCounter = 0;

    // Packed mirrors of the arrays, filled only while the mesh is written or read (see the top of this file).
    std::string storedVertices;
    std::string storedNormals;
    std::string storedUv0;
    std::string storedUv1;
    std::string storedColors;
    std::string storedTangents;
    std::vector<std::string> storedSubMeshes;
    std::string storedError;
};

} // namespace engine
