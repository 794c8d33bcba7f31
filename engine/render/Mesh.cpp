/*
 * Keeps a mesh's geometry in CPU arrays: one array per vertex channel, shared by all sub-meshes,
 * and one triangle index list per sub-mesh. The channel setters replace whole arrays and finish
 * with Touch(), and SetTriangles checks its indices against the vertices present at that moment,
 * so vertices have to be set first. Bounds and normals are derived from these arrays on request,
 * and CombineMeshes joins several meshes into this one. For storage, PackStored turns the arrays
 * into packed text, and UnpackStored decodes and validates that text before it replaces anything,
 * leaving any error for CheckStored.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GpuRelease.h"
#include "engine/render/PackedArrays.h"
#include "engine/serial/FieldList.h"

#include <cmath>
#include <stdexcept>

namespace engine {

// The GPU handle is left out on purpose: the destructor releases it, so two meshes holding the
// same handle would release it twice. The packed mirrors are not copied either, as PackStored
// refills them.
Mesh::Mesh(const Mesh& other)
    : name(other.name), vertices(other.vertices), normals(other.normals), uv0(other.uv0), uv1(other.uv1),
      colors(other.colors), tangents(other.tangents), subMeshes(other.subMeshes), indexFormat(other.indexFormat),
      bounds(other.bounds) {}

// This mesh keeps its own GPU handle and calls Touch() because the data under it changed.
// Assigning a mesh to itself does nothing, not even Touch().
Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        name = other.name;
        vertices = other.vertices;
        normals = other.normals;
        uv0 = other.uv0;
        uv1 = other.uv1;
        colors = other.colors;
        tangents = other.tangents;
        subMeshes = other.subMeshes;
        indexFormat = other.indexFormat;
        bounds = other.bounds;
        Touch();
    }
    return *this;
}

Mesh::~Mesh() {
    gpu::Release(gpu, gpu::HandleKind::Mesh);
}

// Neither the bounds nor the existing triangles are updated here. After a change of positions
// RecalculateBounds has to be called, unless SetTriangles does so afterwards.
void Mesh::SetVertices(std::vector<Vector3> values) {
    vertices = std::move(values);
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> values) {
    normals = std::move(values);
    Touch();
}

const std::vector<Vector2>& Mesh::GetUV(int channel) const {
    if (channel != 0 && channel != 1) {
        throw std::logic_error("Mesh::GetUV: only channels 0 and 1 exist");
    }
    return channel == 0 ? uv0 : uv1;
}

// The channel is checked before the move, so a bad number leaves both UV arrays untouched.
void Mesh::SetUVs(int channel, std::vector<Vector2> values) {
    if (channel != 0 && channel != 1) {
        throw std::logic_error("Mesh::SetUVs: only channels 0 and 1 exist");
    }
    (channel == 0 ? uv0 : uv1) = std::move(values);
    Touch();
}

void Mesh::SetColors32(std::vector<Color32> values) {
    colors = std::move(values);
    Touch();
}

void Mesh::SetColors(const std::vector<Color>& values) {
    colors.clear();
    colors.reserve(values.size());
    for (const Color& c : values) {
        colors.push_back(static_cast<Color32>(c));
    }
    Touch();
}

void Mesh::SetTangents(std::vector<Vector4> values) {
    tangents = std::move(values);
    Touch();
}

// Growing adds empty index lists at the end; shrinking drops the last ones together with their
// triangles.
void Mesh::SetSubMeshCount(int count) {
    if (count < 0) {
        throw std::logic_error("Mesh::SetSubMeshCount: negative count");
    }
    subMeshes.resize(static_cast<size_t>(count));
    Touch();
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        throw std::logic_error("Mesh::GetTriangles: sub-mesh index out of range");
    }
    return subMeshes[static_cast<size_t>(subMesh)];
}

// The lists can simply be joined without shifting, because all sub-meshes index the same vertex
// array.
std::vector<uint32_t> Mesh::GetAllTriangles() const {
    std::vector<uint32_t> all;
    for (const auto& list : subMeshes) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

// All checks come before the first change, so a throw leaves the mesh as it was. An index equal to
// the vertex count is already refused: with 4 vertices the highest allowed is 3. An empty list
// passes and empties the sub-mesh.
void Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh, bool calculateBounds) {
    if (subMesh < 0) {
        throw std::logic_error("Mesh::SetTriangles: negative sub-mesh index");
    }
    if (indices.size() % 3 != 0) {
        throw std::logic_error("Mesh::SetTriangles: index count is not a multiple of 3");
    }
    for (uint32_t index : indices) {
        if (index >= vertices.size()) {
            throw std::logic_error("Mesh::SetTriangles: index " + std::to_string(index) + " is not below the " +
                                   std::to_string(vertices.size()) + " vertices");
        }
    }
    // Skipped sub-meshes are created empty: setting number 2 on a mesh that has only number 0
    // gives three lists, with number 1 empty.
    if (subMesh >= SubMeshCount()) {
        subMeshes.resize(static_cast<size_t>(subMesh) + 1);
    }
    subMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
    if (calculateBounds) {
        RecalculateBounds();
    }
    Touch();
}

// Makes the list the only sub-mesh; the others are dropped.
void Mesh::SetTriangles(std::vector<uint32_t> indices) {
    subMeshes.clear();
    SetTriangles(std::move(indices), 0);
}

// Covers all vertices, including those no triangle uses. Extents are half the size: corners (0, 0,
// 0) and (4, 2, 0) give centre (2, 1, 0) and extents (2, 1, 0). An empty mesh gets default bounds.
void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    // Starting from a real vertex rather than from zero keeps the origin out of the box when the
    // mesh lies away from it.
    Vector3 low = vertices.front();
    Vector3 high = vertices.front();
    for (const Vector3& v : vertices) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    bounds.center = (low + high) * 0.5f;
    bounds.extents = (high - low) * 0.5f;
}

// Adds each triangle's normal to its three corners and normalizes the sums, so vertices shared
// between triangles are shaded smoothly. Vertices duplicated at the same position are summed
// separately and keep a hard edge. Any normals set before are replaced.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size());
    for (const auto& list : subMeshes) {
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            // For a = (0, 0, 0), b = (0, 1, 0), c = (1, 0, 0) the cross product is (0, 0, -1),
            // towards a viewer who sees the three corners run clockwise.
            const Vector3& a = vertices[list[i]];
            const Vector3& b = vertices[list[i + 1]];
            const Vector3& c = vertices[list[i + 2]];
            // Clockwise front faces in a left-handed space: (b - a) x (c - a) points out of the front.
            const Vector3 faceNormal = Vector3::Cross(b - a, c - a); // length = twice the area: area weighting
            sums[list[i]] += faceNormal;
            sums[list[i + 1]] += faceNormal;
            sums[list[i + 2]] += faceNormal;
        }
    }
    for (Vector3& n : sums) {
        // The sum is zero for a vertex no triangle uses, or when its triangles have no area or
        // cancel out. Such a sum has no direction to normalize, so up is used.
        n = n.SqrMagnitude() > 0.0f ? n.Normalized() : Vector3::Up();
    }
    normals = std::move(sums);
    Touch();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv0.clear();
    uv1.clear();
    colors.clear();
    tangents.clear();
    subMeshes.clear();
    bounds = Bounds();
    Touch();
}

// Appends every instance's vertices and its chosen sub-mesh to a separate result, then copies that
// over this mesh. Because of the separate result, this mesh may itself be one of the sources, and
// a throw for a bad sub-mesh index leaves it unchanged. Instances without a mesh are skipped. The
// name is kept, and the old geometry is replaced.
void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes, bool useMatrices) {
    // A first pass finds which channels occur in any source. A channel present in one of them must
    // be filled for all vertices of the result, or its values would no longer line up with the
    // positions; a channel present in none stays empty.
    bool anyNormals = false, anyUv0 = false, anyUv1 = false, anyColors = false, anyTangents = false;
    for (const auto& instance : instances) {
        if (instance.mesh == nullptr) {
            continue;
        }
        const Mesh& m = *instance.mesh;
        if (instance.subMeshIndex < 0 || instance.subMeshIndex >= m.SubMeshCount()) {
            throw std::logic_error("Mesh::CombineMeshes: sub-mesh index out of range for mesh '" + m.name + "'");
        }
        anyNormals |= !m.normals.empty();
        anyUv0 |= !m.uv0.empty();
        anyUv1 |= !m.uv1.empty();
        anyColors |= !m.colors.empty();
        anyTangents |= !m.tangents.empty();
    }
    Mesh result(name);
    result.indexFormat = indexFormat;
    for (const auto& instance : instances) {
        if (instance.mesh == nullptr) {
            continue;
        }
        const Mesh& m = *instance.mesh;
        // Normals need the inverse transpose to stay perpendicular to the surface under uneven
        // scale. Tangents lie in the surface and go through the plain transform further down.
        const Matrix4x4 normalMatrix = instance.transform.Inverse().Transpose();
        // Taken before this source's vertices are added, so it is the place where they start. If
        // the first source had 4 vertices, the second source's indices 0, 1, 2 become 4, 5, 6.
        const uint32_t base = static_cast<uint32_t>(result.vertices.size());
        // Only the vertices the chosen sub-mesh uses would be tighter, but the source's full vertex array keeps the
        // indices valid without remapping and matches what renderers of combined meshes expect.
        const size_t count = m.vertices.size();
        for (size_t i = 0; i < count; ++i) {
            result.vertices.push_back(useMatrices ? instance.transform.MultiplyPoint3x4(m.vertices[i]) : m.vertices[i]);
            if (anyNormals) {
                // A source without normals gets up as a filler, which is then transformed like a
                // real normal.
                Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3::Up();
                result.normals.push_back(useMatrices ? normalMatrix.MultiplyVector(n).Normalized() : n);
            }
            if (anyTangents) {
                Vector4 t = i < m.tangents.size() ? m.tangents[i] : Vector4(1.0f, 0.0f, 0.0f, 1.0f);
                if (useMatrices) {
                    const Vector3 d = instance.transform.MultiplyVector(Vector3(t.x, t.y, t.z)).Normalized();
                    // Only the direction is transformed; w is carried over unchanged.
                    t = Vector4(d.x, d.y, d.z, t.w);
                }
                result.tangents.push_back(t);
            }
            if (anyUv0) {
                result.uv0.push_back(i < m.uv0.size() ? m.uv0[i] : Vector2());
            }
            if (anyUv1) {
                result.uv1.push_back(i < m.uv1.size() ? m.uv1[i] : Vector2());
            }
            if (anyColors) {
                // White is the filler for sources without vertex colours, as it leaves a colour
                // unchanged when multiplied.
                result.colors.push_back(i < m.colors.size() ? m.colors[i] : Color32(255, 255, 255, 255));
            }
        }
        std::vector<uint32_t> indices = m.subMeshes[static_cast<size_t>(instance.subMeshIndex)];
        for (uint32_t& index : indices) {
            index += base;
        }
        // Merging puts all triangles into sub-mesh 0. Otherwise each instance that has a mesh gets
        // its own sub-mesh, in the order of the list; skipped instances leave no gap, so later
        // numbers move down.
        if (mergeSubMeshes) {
            if (result.subMeshes.empty()) {
                result.subMeshes.emplace_back();
            }
            result.subMeshes[0].insert(result.subMeshes[0].end(), indices.begin(), indices.end());
        } else {
            result.subMeshes.push_back(std::move(indices));
        }
    }
    // With 65535 vertices the highest index is 65534 and the chosen format is kept; from 65536 on,
    // 32-bit indices are forced. The format is never lowered here.
    if (result.vertices.size() > 65535) {
        result.indexFormat = IndexFormat::UInt32;
    }
    result.RecalculateBounds();
    *this = result;
}

// --- Stored form ------------------------------------------------------------------------------------------------

namespace {

// Views the array as one run of floats, component after component. This needs a vector type
// without padding or extra members, which the assert checks by size.
template <class V, int N> std::string PackVectors(const std::vector<V>& values) {
    static_assert(sizeof(V) == N * sizeof(float), "vectors are packed as plain floats");
    return PackFloats(std::span<const float>(reinterpret_cast<const float*>(values.data()), values.size() * N));
}

/// Unpacks a channel of N floats per value; false with the reason when the text is not whole values.
template <class V, int N>
bool UnpackVectors(const std::string& text, const char* channel, std::vector<V>& out, std::string& error) {
    // The float count must divide evenly: for N = 3, 12 floats give 4 vectors, while 10 leave one
    // over and are refused.
    auto floats = UnpackFloats(text);
    if (!floats || floats->size() % N != 0) {
        error = std::string("the ") + channel + " channel is not packed whole values";
        return false;
    }
    out.resize(floats->size() / N);
    for (std::size_t i = 0; i < out.size(); ++i) {
        for (int c = 0; c < N; ++c) {
            reinterpret_cast<float*>(&out[i])[c] = (*floats)[i * N + c];
        }
    }
    return true;
}

} // namespace

// The arrays are stored through their packed text mirrors, whereas name, index format and bounds
// are stored directly. Bounds therefore come from the stored data and are not recalculated on a
// read.
FieldList<Mesh> Mesh::Fields() {
    return FieldList<Mesh>("Mesh")
        .Add("name", &Mesh::name)
        .Add("vertices", &Mesh::storedVertices)
        .Add("normals", &Mesh::storedNormals)
        .Add("uv0", &Mesh::storedUv0)
        .Add("uv1", &Mesh::storedUv1)
        .Add("colors", &Mesh::storedColors)
        .Add("tangents", &Mesh::storedTangents)
        .Add("subMeshes", &Mesh::storedSubMeshes)
        .Add("indexFormat", &Mesh::indexFormat)
        .Add("bounds", &Mesh::bounds)
        .BeforeWrite(&Mesh::PackStored)
        .AfterRead(&Mesh::UnpackStored)
        .Check(&Mesh::CheckStored);
}

void Mesh::PackStored() {
    storedVertices = PackVectors<Vector3, 3>(vertices);
    storedNormals = PackVectors<Vector3, 3>(normals);
    storedUv0 = PackVectors<Vector2, 2>(uv0);
    storedUv1 = PackVectors<Vector2, 2>(uv1);
    storedTangents = PackVectors<Vector4, 4>(tangents);
    static_assert(sizeof(Color32) == 4, "colours are packed as four bytes");
    // The colour bytes are written in memory order and read back through the four-argument Color32
    // constructor, so its members must be laid out in the order of those arguments.
    storedColors = PackBytes(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(colors.data()), colors.size() * 4));
    storedSubMeshes.clear();
    for (const auto& indices : subMeshes) {
        storedSubMeshes.push_back(PackUInt32s(indices));
    }
}

// Decodes into local arrays, checks them against each other and only then moves them into the
// mesh. Each step runs or reports only while no error is set, so the message names the first
// problem found.
void Mesh::UnpackStored() {
    storedError.clear();
    std::vector<Vector3> newVertices, newNormals;
    std::vector<Vector2> newUv0, newUv1;
    std::vector<Vector4> newTangents;
    std::vector<Color32> newColors;
    std::vector<std::vector<uint32_t>> newSubMeshes;
    std::string& error = storedError;
    // The chain stops at the first channel that fails, which keeps a later one from overwriting
    // its message.
    const bool unpacked = UnpackVectors<Vector3, 3>(storedVertices, "vertices", newVertices, error) &&
                          UnpackVectors<Vector3, 3>(storedNormals, "normals", newNormals, error) &&
                          UnpackVectors<Vector2, 2>(storedUv0, "uv0", newUv0, error) &&
                          UnpackVectors<Vector2, 2>(storedUv1, "uv1", newUv1, error) &&
                          UnpackVectors<Vector4, 4>(storedTangents, "tangents", newTangents, error);
    if (unpacked) {
        auto bytes = UnpackBytes(storedColors);
        if (!bytes || bytes->size() % 4 != 0) {
            error = "the colors channel is not packed whole values";
        } else {
            newColors.resize(bytes->size() / 4);
            for (std::size_t i = 0; i < newColors.size(); ++i) {
                newColors[i] = Color32((*bytes)[4 * i], (*bytes)[4 * i + 1], (*bytes)[4 * i + 2], (*bytes)[4 * i + 3]);
            }
        }
    }
    for (std::size_t s = 0; error.empty() && s < storedSubMeshes.size(); ++s) {
        auto indices = UnpackUInt32s(storedSubMeshes[s]);
        if (!indices) {
            error = "sub-mesh " + std::to_string(s) + " is not packed whole indices";
        } else {
            newSubMeshes.push_back(std::move(*indices));
        }
    }
    const std::size_t count = newVertices.size();
    const auto channelFits = [&](std::size_t size, const char* channel) {
        // An empty channel means the mesh does not have it and is accepted. Any other size must
        // match the vertices: 3 normals for 4 vertices fail the read.
        if (error.empty() && size != 0 && size != count) {
            error = std::string("the ") + channel + " channel has " + std::to_string(size) + " values for " +
                    std::to_string(count) + " vertices";
        }
    };
    channelFits(newNormals.size(), "normals");
    channelFits(newUv0.size(), "uv0");
    channelFits(newUv1.size(), "uv1");
    channelFits(newColors.size(), "colors");
    channelFits(newTangents.size(), "tangents");
    for (std::size_t i = 0; error.empty() && i < count; ++i) {
        // A single NaN or infinite position would spread into bounds and normals computed from the
        // vertices, so it is refused here.
        if (!newVertices[i].IsFinite()) {
            error = "vertex " + std::to_string(i) + " is not finite";
        }
    }
    for (std::size_t s = 0; error.empty() && s < newSubMeshes.size(); ++s) {
        if (newSubMeshes[s].size() % 3 != 0) {
            error = "sub-mesh " + std::to_string(s) + " has an index count that is not a multiple of 3";
        }
        for (uint32_t index : newSubMeshes[s]) {
            // This applies the same limit as SetTriangles, since the lists are moved in below
            // without passing through it. In a mesh without vertices any index fails.
            if (error.empty() && index >= count) {
                error = "sub-mesh " + std::to_string(s) + " has the index " + std::to_string(index) +
                        ", not below the vertex count " + std::to_string(count);
            }
        }
    }
    if (!error.empty()) {
        ReleaseStored();
        return; // the check hook fails the read; the mesh keeps its arrays
    }
    vertices = std::move(newVertices);
    normals = std::move(newNormals);
    uv0 = std::move(newUv0);
    uv1 = std::move(newUv1);
    colors = std::move(newColors);
    tangents = std::move(newTangents);
    subMeshes = std::move(newSubMeshes);
    Touch();
}

std::string Mesh::CheckStored() {
    // The message is taken out and the member cleared, so one failed read is reported once and
    // does not affect a later check.
    std::string error = std::move(storedError);
    storedError.clear();
    return error;
}

// Empties the packed mirrors after a failed read, so the rejected text does not stay with the
// mesh.
void Mesh::ReleaseStored() {
    storedVertices = {};
    storedNormals = {};
    storedUv0 = {};
    storedUv1 = {};
    storedColors = {};
    storedTangents = {};
    storedSubMeshes = {};
}

} // namespace engine
