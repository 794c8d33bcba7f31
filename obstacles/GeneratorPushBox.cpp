#include "obstacles/GeneratorPushBox.h"

#include "obstacles/ObstacleItem.h"

#include "geometry/Slice3D.h"

#include "engine/render/Mesh.h"

#include <cmath>
#include <stdexcept>

namespace Vexa {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Atlas areas of the frame texture (fractions of the atlas): the corner square, the margin strip, the bevel strip
// and the corner triangle.
constexpr float CORNER_U0 = 0.009765625f, CORNER_U1 = 0.400390625f, CORNER_V0 = 0.109375f, CORNER_V1 = 0.890625f;
constexpr float MARGIN_U0 = 0.419921875f, MARGIN_U1 = 0.810546875f;
/// Atlas v covered by one cornerSize of margin length (the corner square's density).
constexpr float MARGIN_DENSITY = 0.78125f;
constexpr float BEVEL_U0 = 0.830078125f, BEVEL_U1 = 0.9921875f;
/// Bevel length, metres, covered by one unit of atlas v.
constexpr float BEVEL_LENGTH_PER_V = 0.162109375f;
/// Middle-panel texture repeats per cornerSize of panel: (200 / cornerSize) * 1/64.
constexpr float MIDDLE_DENSITY = 200.0f * 0.015625f;
/// 1 / sqrt(3): the corner triangles' normals are unit diagonals.
constexpr float INV_SQRT3 = 1.0f / 1.7320508f;

/// Local axes of the six face frames (x, y, z with z pointing into the box).
struct FaceFrame {
    Vector3 x, y, z;
};
const std::array<FaceFrame, 6> FACE_FRAMES = {{
    {Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 1, 0)},  // 0 bottom
    {Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, -1, 0)}, // 1 top
    {Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, -1)}, // 2 front
    {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)},  // 3 back
    {Vector3(0, 0, 1), Vector3(0, 1, 0), Vector3(-1, 0, 0)}, // 4 right
    {Vector3(0, 1, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)},  // 5 left
}};

const FaceFrame& Frame(int faceIndex) {
    if (faceIndex < 0 || faceIndex >= 6) {
        throw std::logic_error("GeneratorPushBox: face index out of range");
    }
    return FACE_FRAMES[static_cast<size_t>(faceIndex)];
}

/// A face-local point (x, y, z) of the box in mesh space.
Vector3 ToMesh(const GeneratorPushBox& box, int faceIndex, Vector3 local) {
    const FaceFrame& f = Frame(faceIndex);
    return box.GetFacePosition(faceIndex) + f.x * local.x + f.y * local.y + f.z * local.z;
}

Vector3 ToMesh(const GeneratorPushBox& box, int faceIndex, Vector2 local) {
    return ToMesh(box, faceIndex, Vector3(local.x, local.y, 0.0f));
}

/// One rectangle piece with a shared normal: vertices A, B, C, D and triangles (A, B, C), (C, B, D).
void Piece(EditableMesh& editMesh, int submeshIndex, const std::array<Vector3, 4>& positions, Vector3 normal,
           const std::array<Vector2, 4>& uvs) {
    std::array<Point3D, 4> p;
    for (size_t i = 0; i < 4; ++i) {
        p[i].position = positions[i];
        p[i].normal = normal;
        p[i].uv = uvs[i];
    }
    GenerateRectangle(editMesh, submeshIndex, p[0], p[1], p[2], p[3]);
}

} // namespace

MeshStats GeneratorPushBox::GenerateMesh(engine::Mesh& mesh) const {
    EditableMesh editMesh(SUBMESH_COUNT);
    Generate(editMesh);
    editMesh.ExportTo(mesh);
    return editMesh.stats();
}

void GeneratorPushBox::Generate(EditableMesh& editMesh) const {
    for (int f = 0; f < 6; ++f) {
        GenerateFace(editMesh, f);
    }
    GenerateCorners(editMesh);
}

Vector3 GeneratorPushBox::GetFaceNormal(int faceIndex) {
    return Frame(faceIndex).z * -1.0f;
}

Vector3 GeneratorPushBox::GetFacePosition(int faceIndex) const {
    const Vector3 n = GetFaceNormal(faceIndex);
    return Vector3(n.x * settings.size.x, n.y * settings.size.y, n.z * settings.size.z) * 0.5f;
}

Quaternion GeneratorPushBox::GetFaceRotation(int faceIndex) {
    const FaceFrame& f = Frame(faceIndex);
    return Quaternion::LookRotation(f.z, f.y);
}

OrientedPoint GeneratorPushBox::GetFaceCenter(int faceIndex) const {
    return OrientedPoint(GetFacePosition(faceIndex), GetFaceRotation(faceIndex));
}

Vector2 GeneratorPushBox::GetFaceSize(int faceIndex) const {
    const FaceFrame& f = Frame(faceIndex);
    const auto extent = [this](Vector3 axis) {
        return std::abs(axis.x) * settings.size.x + std::abs(axis.y) * settings.size.y +
               std::abs(axis.z) * settings.size.z;
    };
    return Vector2(extent(f.x), extent(f.y));
}

std::array<Vector2, 16> GeneratorPushBox::GetFaceFrontLocalVertices(Vector2 faceSize) const {
    const float hx = faceSize.x * 0.5f - settings.edgeSize;
    const float hy = faceSize.y * 0.5f - settings.edgeSize;
    const float k = settings.cornerSize;
    return {{
        {-hx, hy},
        {-hx + k, hy},
        {-hx + k, hy - k},
        {-hx, hy - k}, // corner 0, top left
        {hx, hy},
        {hx, hy - k},
        {hx - k, hy - k},
        {hx - k, hy}, // corner 1, top right
        {hx, -hy},
        {hx - k, -hy},
        {hx - k, -hy + k},
        {hx, -hy + k}, // corner 2, bottom right
        {-hx, -hy},
        {-hx, -hy + k},
        {-hx + k, -hy + k},
        {-hx + k, -hy}, // corner 3, bottom left
    }};
}

void GeneratorPushBox::GenerateFace(EditableMesh& editMesh, int faceIndex) const {
    const Vector2 faceSize = GetFaceSize(faceIndex);
    const std::array<Vector2, 16> local = GetFaceFrontLocalVertices(faceSize);
    std::array<Vector3, 16> p;
    for (size_t i = 0; i < 16; ++i) {
        p[i] = ToMesh(*this, faceIndex, local[i]);
    }
    const Vector3 normal = GetFaceNormal(faceIndex);

    // Corner squares.
    const std::array<Vector2, 4> cornerUVs = {
        {{CORNER_U0, CORNER_V1}, {CORNER_U1, CORNER_V1}, {CORNER_U0, CORNER_V0}, {CORNER_U1, CORNER_V0}}};
    Piece(editMesh, 0, {p[0], p[1], p[3], p[2]}, normal, cornerUVs);
    Piece(editMesh, 0, {p[4], p[5], p[7], p[6]}, normal, cornerUVs);
    Piece(editMesh, 0, {p[8], p[9], p[11], p[10]}, normal, cornerUVs);
    Piece(editMesh, 0, {p[12], p[13], p[15], p[14]}, normal, cornerUVs);

    // Margin strips: centred on v = 0.5 and stretched at the corner squares' density.
    const auto margin = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        const float l = (a - c).Magnitude() * 0.5f * (MARGIN_DENSITY / settings.cornerSize);
        Piece(editMesh, 0, {a, b, c, d}, normal,
              {{{MARGIN_U0, 0.5f + l}, {MARGIN_U1, 0.5f + l}, {MARGIN_U0, 0.5f - l}, {MARGIN_U1, 0.5f - l}}});
    };
    margin(p[7], p[6], p[1], p[2]);    // top
    margin(p[11], p[10], p[5], p[6]);  // right
    margin(p[15], p[14], p[9], p[10]); // bottom
    margin(p[3], p[2], p[13], p[14]);  // left

    // Middle panel, sub-mesh 1: texture grows with the panel.
    {
        const float m = MIDDLE_DENSITY / settings.cornerSize;
        const float w = (p[2] - p[6]).Magnitude() * 0.5f * m;
        const float h = (p[2] - p[14]).Magnitude() * 0.5f * m;
        Piece(editMesh, 1, {p[2], p[6], p[14], p[10]}, normal,
              {{{0.5f - w, 0.5f + h}, {0.5f + w, 0.5f + h}, {0.5f - w, 0.5f - h}, {0.5f + w, 0.5f - h}}});
    }

    // Bevels along the top and left edges; over the six frames each box edge gets exactly one.
    const float e = settings.edgeSize;
    const float w2 = faceSize.x * 0.5f, h2 = faceSize.y * 0.5f;
    const auto bevelUVs = [](float lb) {
        return std::array<Vector2, 4>{
            {{BEVEL_U0, 0.5f - lb}, {BEVEL_U0, 0.5f + lb}, {BEVEL_U1, 0.5f - lb}, {BEVEL_U1, 0.5f + lb}}};
    };
    const FaceFrame& f = Frame(faceIndex);
    // The bevel normals stay unnormalised (length sqrt 2), as the shading of the atlas expects.
    Piece(editMesh, 0,
          {ToMesh(*this, faceIndex, Vector3(-w2 + e, h2, e)), ToMesh(*this, faceIndex, Vector3(w2 - e, h2, e)),
           ToMesh(*this, faceIndex, Vector3(-w2 + e, h2 - e, 0.0f)),
           ToMesh(*this, faceIndex, Vector3(w2 - e, h2 - e, 0.0f))},
          f.y - f.z, bevelUVs((faceSize.x - 2.0f * e) * 0.5f / BEVEL_LENGTH_PER_V));
    Piece(editMesh, 0,
          {ToMesh(*this, faceIndex, Vector3(-w2, -h2 + e, e)), ToMesh(*this, faceIndex, Vector3(-w2, h2 - e, e)),
           ToMesh(*this, faceIndex, Vector3(-w2 + e, -h2 + e, 0.0f)),
           ToMesh(*this, faceIndex, Vector3(-w2 + e, h2 - e, 0.0f))},
          f.x * -1.0f - f.z, bevelUVs((faceSize.y - 2.0f * e) * 0.5f / BEVEL_LENGTH_PER_V));
}

void GeneratorPushBox::GenerateCorners(EditableMesh& editMesh) const {
    const float e = settings.edgeSize;
    const Vector3 h = settings.size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const float sx = (i & 1) ? 1.0f : -1.0f;
        const float sy = (i & 2) ? 1.0f : -1.0f;
        const float sz = (i & 4) ? 1.0f : -1.0f;
        const Vector3 normal = Vector3(sx, sy, sz) * INV_SQRT3;
        Point3D p1, p2, p3;
        p1.position = Vector3(sx * (h.x - e), sy * h.y, sz * (h.z - e));
        p2.position = Vector3(sx * (h.x - e), sy * (h.y - e), sz * h.z);
        p3.position = Vector3(sx * h.x, sy * (h.y - e), sz * (h.z - e));
        p1.normal = p2.normal = p3.normal = normal;
        p1.uv = Vector2(0.84765625f, 0.5f);
        p2.uv = Vector2(0.97265625f, 0.57216877f); // 0.5 + 0.125 / sqrt 3
        p3.uv = Vector2(0.97265625f, 0.42783123f); // 0.5 - 0.125 / sqrt 3
        // Vertices go in as P1, P2, P3; the winding flips where the corner's octant mirrors an odd number of axes.
        const int32_t i1 = editMesh.AddVertex(p1.position, p1.normal, p1.uv);
        const int32_t i2 = editMesh.AddVertex(p2.position, p2.normal, p2.uv);
        const int32_t i3 = editMesh.AddVertex(p3.position, p3.normal, p3.uv);
        if (sx * sy * sz < 0.0f) {
            editMesh.AddTriangle(i1, i3, i2, 0);
        } else {
            editMesh.AddTriangle(i1, i2, i3, 0);
        }
    }
}

} // namespace Vexa
