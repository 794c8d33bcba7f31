/*
 * Builds the platform's render mesh from size, edgeSize and cornerSize. GenerateMesh collects the
 * pieces in an EditableMesh and exports them; GenerateFace makes the bottom and top, GenerateSide
 * the walls and GenerateCorner the chamfers. These three take a normal, a centre and two axes from
 * the face helpers, lay out points in that local frame and map them into the mesh. The pieces
 * share no vertices and meet because they apply the same edgeSize inset, so a change to the inset
 * in one of them has to be repeated in the others.
 */
#include "obstacles/GeneratorMovingPlatform.h"

#include "obstacles/ObstacleItem.h"
#include "obstacles/SlabFaces.h"

#include "engine/render/Mesh.h"

#include <cmath>

namespace Vexa {

using engine::Vector2;
using engine::Vector3;

using slab::Point;
using slab::SideAxis;
using slab::TurnY;

MeshStats GeneratorMovingPlatform::GenerateMesh(bool isCollider, engine::Mesh& mesh) const {
    EditableMesh editMesh(SUBMESH_COUNT);
    if (!isCollider) {
        GenerateRenderer(editMesh);
    }
    // Runs for the collider case too: exporting the empty buffer is what clears the target.
    editMesh.ExportTo(mesh);
    return editMesh.stats();
}

void GeneratorMovingPlatform::GenerateRenderer(EditableMesh& editMesh) const {
    GenerateFace(editMesh, 0);
    GenerateFace(editMesh, 1);
    for (int face = 2; face <= 5; ++face) {
        GenerateSide(editMesh, face);
        GenerateCorner(editMesh, face);
    }
}

Vector3 GeneratorMovingPlatform::GetFaceNormal(int face) {
    return slab::FaceNormal(face);
}

Vector3 GeneratorMovingPlatform::GetFaceCenter(int face) const {
    const Vector3 n = GetFaceNormal(face);
    // Half the extent along the normal, the whole slab moved down by H/2 so its top lies at y = 0.
    return Vector3(n.x * settings.size.x, n.y * settings.size.y, n.z * settings.size.z) * 0.5f +
           Vector3(0.0f, -settings.size.y * 0.5f, 0.0f);
}

// On faces 0 and 1 the first axis crossed with the second points into the slab (z cross x is +y
// below, x cross z is -y above), so one set of local points and triangle orders winds outwards on
// both. Swapping the axes of one face would turn it inside out.
std::array<Vector3, 2> GeneratorMovingPlatform::GetFaceRotation(int face) {
    switch (face) {
    case 0:
        return {Vector3(0.0f, 0.0f, 1.0f), Vector3(1.0f, 0.0f, 0.0f)};
    case 1:
        return {Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f)};
    default:
        return {SideAxis(GetFaceNormal(face) * -1.0f), Vector3::Up()};
    }
}

// The order follows GetFaceRotation: the bottom's local x is world z, so its width is size.z. The
// side faces work out their own length in GenerateSide and GenerateCorner.
std::array<float, 2> GeneratorMovingPlatform::GetFaceSize(int face) const {
    return face == 0 ? std::array<float, 2>{settings.size.z, settings.size.x}
                     : std::array<float, 2>{settings.size.x, settings.size.z};
}

// Indices 0, 5, 10 and 15 are the inner points of the corners; the others run once round the
// outline. With w = h = 4, c = 0.6 and e = 0.25, the first corner is (-1.4, 1.4), (-2, 1.4), (-2,
// 1.75), (-1.75, 2), (-1.4, 2). edgeSize must not exceed cornerSize, or the outline doubles back
// on itself.
std::array<Vector2, 20> GeneratorMovingPlatform::GetFaceFrontLocalVertices(float w, float h) const {
    const float hw = w * 0.5f, hh = h * 0.5f, c = settings.cornerSize, e = settings.edgeSize;
    return {
        Vector2(-hw + c, hh - c), Vector2(-hw, hh - c),    Vector2(-hw, hh - e),     Vector2(-hw + e, hh),
        Vector2(-hw + c, hh),     Vector2(hw - c, hh - c), Vector2(hw - c, hh),      Vector2(hw - e, hh),
        Vector2(hw, hh - e),      Vector2(hw, hh - c),     Vector2(hw - c, -hh + c), Vector2(hw, -hh + c),
        Vector2(hw, -hh + e),     Vector2(hw - e, -hh),    Vector2(hw - c, -hh),     Vector2(-hw + c, -hh + c),
        Vector2(-hw + c, -hh),    Vector2(-hw + e, -hh),   Vector2(-hw, -hh + e),    Vector2(-hw, -hh + c),
    };
}

// Adds 56 vertices and 22 triangles: four corner fans of three separate triangles, four margin
// rectangles and the middle one.
void GeneratorMovingPlatform::GenerateFace(EditableMesh& editMesh, int face) const {
    const Vector3 normal = GetFaceNormal(face);
    const Vector3 centre = GetFaceCenter(face);
    const std::array<Vector3, 2> axes = GetFaceRotation(face);
    const std::array<float, 2> extent = GetFaceSize(face);
    const std::array<Vector2, 20> local = GetFaceFrontLocalVertices(extent[0], extent[1]);
    std::array<Vector3, 20> p;
    for (size_t i = 0; i < p.size(); ++i) {
        p[i] = centre + axes[0] * local[i].x + axes[1] * local[i].y;
    }
    const float c = settings.cornerSize, e = settings.edgeSize;

    // Corner fans around the inner point A; corners 1 and 3 list their points the other way round.
    const float a = face == 0 ? 0.34375f : 0.01171875f;
    // One cornerSize spans 0.15625 in u and 0.3125 in v, and the two cut points are placed in
    // proportion. For c = 0.6 and e = 0.25, C lies 0.35 m from B, so its v is a + 0.182, and D
    // lies 0.25 m in from the edge, so its u is 0.005859375 + 0.065.
    const Vector2 uvA(0.162109375f, a), uvB(0.005859375f, a), uvC(0.005859375f, a + 0.3125f * (c - e) / c),
        uvD(0.005859375f + 0.15625f * e / c, a + 0.3125f), uvE(0.162109375f, a + 0.3125f);
    const auto corner = [&](int ia, int ib, int ic, int id, int ie, bool flipped) {
        const Point3D A = Point(p[ia], normal, uvA), B = Point(p[ib], normal, uvB), C = Point(p[ic], normal, uvC),
                      D = Point(p[id], normal, uvD), E = Point(p[ie], normal, uvE);
        if (flipped) {
            GenerateTriangle(editMesh, 0, A, C, B);
            GenerateTriangle(editMesh, 0, A, D, C);
            GenerateTriangle(editMesh, 0, A, E, D);
        } else {
            GenerateTriangle(editMesh, 0, A, B, C);
            GenerateTriangle(editMesh, 0, A, C, D);
            GenerateTriangle(editMesh, 0, A, D, E);
        }
    };
    // The arguments are the inner point, then the outline points starting from the left or right
    // edge. Corners 1 and 3 are mirror images of corner 0, which is why they need the flipped
    // winding; corner 2 is corner 0 turned by 180 degrees.
    corner(0, 1, 2, 3, 4, false);
    corner(5, 9, 8, 7, 6, true);
    corner(10, 11, 12, 13, 14, false);
    corner(15, 19, 18, 17, 16, true);

    // Margin strips: A and C on the outer edge, B and D on the inner line.
    const auto margin = [&](int ia, int ib, int ic, int id, float u0) {
        // Half the strip's length at the corners' v density, so the texture keeps its scale from
        // corner to margin. A 4 m side with c = 0.6 leaves a 2.8 m strip and s = 0.729, so v runs
        // from -0.229 to 1.229, past the 0 to 1 range.
        const float s = (p[ia] - p[ic]).Magnitude() * 0.5f * 0.3125f / c;
        GenerateRectangle(editMesh, 0, Point(p[ia], normal, {u0, 0.5f + s}),
                          Point(p[ib], normal, {u0 + 0.15625f, 0.5f + s}), Point(p[ic], normal, {u0, 0.5f - s}),
                          Point(p[id], normal, {u0 + 0.15625f, 0.5f - s}));
    };
    // Top and bottom take their strips from different atlas columns, each 0.15625 wide, and the
    // strips at the local y ends use another column than those at the x ends.
    const float endsU = face == 0 ? 0.169921875f : 0.5f;
    const float sidesU = face == 0 ? 0.337890625f : 0.669921875f;
    margin(6, 5, 4, 0, endsU);
    margin(11, 10, 9, 5, sidesU);
    margin(16, 15, 14, 10, endsU);
    margin(1, 0, 19, 15, sidesU);

    // Middle panel: its texture tiles 3.125 / c times per metre around the panel's centre.
    const float m = (200.0f / c) * 0.015625f;
    const float wm = (p[0] - p[5]).Magnitude() * 0.5f * m;
    const float hm = (p[0] - p[15]).Magnitude() * 0.5f * m;
    GenerateRectangle(editMesh, face + 1, Point(p[0], normal, {0.5f - wm, 0.5f + hm}),
                      Point(p[5], normal, {0.5f + wm, 0.5f + hm}), Point(p[15], normal, {0.5f - wm, 0.5f - hm}),
                      Point(p[10], normal, {0.5f + wm, 0.5f - hm}));
}

void GeneratorMovingPlatform::GenerateSide(EditableMesh& editMesh, int face) const {
    const Vector3 normal = GetFaceNormal(face);
    const Vector3 centre = GetFaceCenter(face);
    const std::array<Vector3, 2> axes = GetFaceRotation(face);
    const float height = settings.size.y;
    // Faces 4 and 5 run along z, the others along x; one edgeSize is left free at either end for
    // the chamfers.
    const float d = (face >= 4 ? settings.size.z : settings.size.x) - 2.0f * settings.edgeSize;
    const auto at = [&](float x, float y) { return centre + axes[0] * x + axes[1] * y; };
    // Here the slab's height, not cornerSize, sets the scale: the height fills the column's
    // 0.15625 in u and an equal length along the side covers 0.3125 in v. The height must
    // therefore not be zero.
    const float s = (d * 0.5f) * 0.3125f / height;
    GenerateRectangle(editMesh, 0, Point(at(d * 0.5f, height * 0.5f), normal, {0.837890625f, 0.5f + s}),
                      Point(at(d * 0.5f, -height * 0.5f), normal, {0.994140625f, 0.5f + s}),
                      Point(at(-d * 0.5f, height * 0.5f), normal, {0.837890625f, 0.5f - s}),
                      Point(at(-d * 0.5f, -height * 0.5f), normal, {0.994140625f, 0.5f - s}));
}

// Adds the chamfer at the positive end of the face's local x alone, so the four side faces
// together give each vertical edge one chamfer.
void GeneratorMovingPlatform::GenerateCorner(EditableMesh& editMesh, int face) const {
    const Vector3 faceNormal = GetFaceNormal(face);
    const std::array<Vector3, 2> axes = GetFaceRotation(face);
    const float e = settings.edgeSize;
    const float extent = face >= 4 ? settings.size.z : settings.size.x;
    // The midpoint of the cut: on the face, (extent - e) / 2 along its x, then e / 2 into the slab.
    const Vector3 middle = GetFaceCenter(face) + axes[0] * ((extent - e) * 0.5f) - faceNormal * (e * 0.5f);
    // Halfway between this face's normal and its neighbour's, which gives the cut a flat shade of
    // its own.
    const Vector3 normal = TurnY(faceNormal, -45.0f);
    const Vector3 across = SideAxis(normal * -1.0f);
    // The cut is the diagonal of a square with side e: 0.25 m gives a width of 0.354 m.
    const float k = e * 1.4142135f;
    const float height = settings.size.y;
    const auto at = [&](float x, float y) { return middle + across * x + Vector3::Up() * y; };
    GenerateRectangle(editMesh, 0, Point(at(k * 0.5f, height * 0.5f), normal, {0.005859375f, 0.98828125f}),
                      Point(at(k * 0.5f, -height * 0.5f), normal, {0.162109375f, 0.98828125f}),
                      Point(at(-k * 0.5f, height * 0.5f), normal, {0.005859375f, 0.67578125f}),
                      Point(at(-k * 0.5f, -height * 0.5f), normal, {0.162109375f, 0.67578125f}));
}

} // namespace Vexa
