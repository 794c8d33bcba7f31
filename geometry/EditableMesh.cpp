/*
 * Collects vertices and triangles in growable lists and copies them into an engine mesh at the
 * end. Positions, normals, uvs and colours are parallel lists sharing one index, and nextIndex
 * counts their entries. The interpolating methods go through AddVertex, which extends all four
 * lists and the counter together; stats and the choice of index format rely on that counter, so
 * vertices pushed straight into the public lists would not be counted.
 */
#include "geometry/EditableMesh.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"

namespace Vexa {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

const engine::Color32 WHITE(255, 255, 255, 255);

/// v / |v|, or zero when |v| is at most 0.00001.
Vector3 SafeDirection(Vector3 v) {
    const float magnitude = v.Magnitude();
    return magnitude > 0.00001f ? v / magnitude : Vector3::Zero();
}

} // namespace

EditableMesh::EditableMesh(int subMeshCount) : triangles(static_cast<size_t>(subMeshCount)) {}

EditableMesh::EditableMesh(const engine::Mesh& originalMesh) {
    vertices = originalMesh.GetVertices();
    const size_t count = vertices.size();
    normals = originalMesh.GetNormals();
    // resize fills a short or absent channel and leaves a complete one as it is.
    normals.resize(count, Vector3::Up());
    uvs = originalMesh.GetUV(0);
    uvs.resize(count, Vector2::Zero());
    colors32 = originalMesh.GetColors32();
    colors32.resize(count, WHITE);
    triangles.resize(static_cast<size_t>(originalMesh.SubMeshCount()));
    for (int i = 0; i < originalMesh.SubMeshCount(); ++i) {
        const auto& source = originalMesh.GetTriangles(i);
        triangles[static_cast<size_t>(i)].assign(source.begin(), source.end());
    }
    // New vertices continue after the copied ones, so the copied triangles stay valid.
    nextIndex = static_cast<int32_t>(count);
}

int32_t EditableMesh::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    vertices.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    colors32.push_back(WHITE);
    return nextIndex++;
}

void EditableMesh::AddTriangle(int32_t vertexIndex0, int32_t vertexIndex1, int32_t vertexIndex2, int submeshIndex) {
    auto& list = triangles[static_cast<size_t>(submeshIndex)];
    list.push_back(vertexIndex0);
    list.push_back(vertexIndex1);
    list.push_back(vertexIndex2);
}

int32_t EditableMesh::AddVertexLerp(int32_t vertexIndex0, int32_t vertexIndex1, float lerpFactor) {
    const float f = engine::Mathf::Clamp01(lerpFactor);
    const size_t a = static_cast<size_t>(vertexIndex0);
    const size_t b = static_cast<size_t>(vertexIndex1);
    // The blended values are finished before AddVertex grows the lists, so a reallocation cannot
    // disturb them. The source colours are not blended; the new vertex is white.
    return AddVertex(Vector3::LerpUnclamped(vertices[a], vertices[b], f),
                     Vector3::LerpUnclamped(normals[a], normals[b], f), Vector2::LerpUnclamped(uvs[a], uvs[b], f));
}

int32_t EditableMesh::AddVertexMedian(const std::vector<int32_t>& vertexIndices) {
    Vector3 position, normal;
    Vector2 uv;
    for (int32_t index : vertexIndices) {
        position += vertices[static_cast<size_t>(index)];
        normal += normals[static_cast<size_t>(index)];
        uv += uvs[static_cast<size_t>(index)];
    }
    // An empty list divides by 1 and adds a vertex with zero position, normal and uv.
    const float count = vertexIndices.empty() ? 1.0f : static_cast<float>(vertexIndices.size());
    return AddVertex(position / count, normal / count, uv / count);
}

MeshStats EditableMesh::stats() const {
    MeshStats result;
    result.vertices = nextIndex;
    for (const auto& list : triangles) {
        // Adds index entries, three per triangle: a quad of 4 vertices and two triangles reports 4
        // and 6.
        result.triangles += static_cast<int>(list.size());
    }
    return result;
}

void EditableMesh::ExportTo(engine::Mesh& mesh) const {
    // Old contents go first, and vertices are set before the triangles that refer to them. 65,535
    // vertices still use 16-bit indices; 65,536 switch to 32-bit.
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetUVs(0, uvs);
    mesh.SetColors32(colors32);
    // Long paths and a node spacing of 0 give more vertices than 16-bit indices reach.
    mesh.SetIndexFormat(nextIndex > MAX_16BIT_VERTICES ? engine::IndexFormat::UInt32 : engine::IndexFormat::UInt16);
    mesh.SetSubMeshCount(static_cast<int>(triangles.size()));
    for (size_t i = 0; i < triangles.size(); ++i) {
        mesh.SetTriangles(std::vector<uint32_t>(triangles[i].begin(), triangles[i].end()), static_cast<int>(i), false);
    }
    mesh.RecalculateBounds();
}

Vector2 EditableMesh::CalculateUV(Vector3 vertexPosition, int32_t neighbour1Index, int32_t neighbour2Index,
                                  float uvScale) const {
    const Vector3 a = vertices[static_cast<size_t>(neighbour1Index)];
    const Vector3 b = vertices[static_cast<size_t>(neighbour2Index)];
    const Vector3 direction = SafeDirection(b - a);
    const Vector3 normal = SafeDirection(Vector3::Cross(vertexPosition - a, b - a));
    // Expresses the point in a frame at neighbour 1 with z along the edge and y along the
    // triangle's normal, which leaves y at 0. The normal's cross product order makes local x
    // negative whichever side the point is on, so swapping the neighbours moves the result to the
    // other side of the texture edge.
    const Vector3 local = Quaternion::Inverse(Quaternion::LookRotation(direction, normal)) * (vertexPosition - a);

    const Vector2 uvA = uvs[static_cast<size_t>(neighbour1Index)];
    const Vector2 uvB = uvs[static_cast<size_t>(neighbour2Index)];
    const Vector3 textureDirection = SafeDirection(Vector3(uvB.x - uvA.x, 0.0f, uvB.y - uvA.y));
    // Texture space is laid out as u on x and v on z. For an edge from (0, 0, 0) to (0, 0, 2) with
    // uvs (0, 0) and (0, 1), the point (1, 0, 1) has local (-1, 0, 1) and at scale 0.5 gets uv
    // (-0.5, 0.5). Only the direction of the texture edge counts, not its length.
    const Vector3 placed = Vector3(uvA.x, 0.0f, uvA.y) + Quaternion::LookRotation(textureDirection) * (local * uvScale);
    return {placed.x, placed.z};
}

} // namespace Vexa
