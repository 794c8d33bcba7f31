/*
 * Turns the plank settings into rectangles and triangles gathered in an EditableMesh, which is
 * then exported to the engine mesh. A face is laid out in its own flat axes and moved into plank
 * space through GetFaceCenter and GetFaceRotation; the thickening towards the middle comes
 * afterwards, as downward shifts of the lower points. The top and bottom, long-side and corner
 * steps work out the drop at the corner row separately, so a change to that formula has to reach
 * the three of them or the seams open.
 */
#include "obstacles/GeneratorBalancePlatform.h"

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

namespace {

// The margin strips' u range: U0 on the border with the middle panels, U1 on the plank's outer
// edge.
constexpr float U0 = 0.2607421875f;
constexpr float U1 = 0.4873046875f;

} // namespace

MeshStats GeneratorBalancePlatform::GenerateMesh(bool isCollider, engine::Mesh& mesh) const {
    EditableMesh editMesh(SUBMESH_COUNT);
    if (!isCollider) {
        GenerateRenderer(editMesh);
    }
    // Runs for a collider too: the builder is empty then, and exporting it is what clears the
    // geometry the mesh held before.
    editMesh.ExportTo(mesh);
    return editMesh.stats();
}

void GeneratorBalancePlatform::GenerateRenderer(EditableMesh& editMesh) const {
    GenerateFace(editMesh, 0);
    GenerateFace(editMesh, 1);
    GenerateFrontBackSide(editMesh, 2);
    GenerateCorner(editMesh, 2);
    GenerateFrontBackSide(editMesh, 3);
    GenerateCorner(editMesh, 3);
    GenerateLeftRightSide(editMesh, 4);
    GenerateCorner(editMesh, 4);
    GenerateLeftRightSide(editMesh, 5);
    GenerateCorner(editMesh, 5);
}

Vector3 GeneratorBalancePlatform::GetFaceNormal(int face) {
    return slab::FaceNormal(face);
}

// With h = 0.5 and mh = 1 the raise is 0.25, which puts the top at 0.5 and the bottom of the ends
// at 0. The middle row, lowered later by 0.5, then lies at -0.5.
Vector3 GeneratorBalancePlatform::GetFaceCenter(int face) const {
    const Vector3 n = GetFaceNormal(face);
    const float extraDepth = settings.middleHeight - settings.size.y;
    return Vector3(n.x * settings.size.x, n.y * settings.size.y, n.z * settings.size.z) * 0.5f +
           Vector3(0.0f, extraDepth * 0.5f, 0.0f);
}

// The y axes of bottom and top are opposite, so one drawing order winds the two faces in opposite
// directions and GenerateFace can use a single set of point numbers for both.
std::array<Vector3, 2> GeneratorBalancePlatform::GetFaceRotation(int face) {
    switch (face) {
    case 0:
        return {Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f)};
    case 1:
        return {Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f)};
    default:
        return {SideAxis(GetFaceNormal(face) * -1.0f), Vector3::Up()};
    }
}

// Points 0 to 5 belong to the +y end, 6 to 9 to the middle row, 10 to 15 to the -y end. Point i +
// 10 is point i turned half round the centre. GenerateFace picks points by number, so a new order
// here needs new numbers there.
std::array<Vector2, 16> GeneratorBalancePlatform::GetFaceFrontLocalVertices(float w, float l) const {
    const float hw = w * 0.5f, hl = l * 0.5f, c = settings.cornerSize, e = settings.edgeSize;
    return {
        Vector2(-hw + e, hl - c), Vector2(-hw, hl - c),      Vector2(-hw + e, hl),     Vector2(hw - e, hl - c),
        Vector2(hw - e, hl),      Vector2(hw, hl - c),       Vector2(-hw, 0.0f),       Vector2(-hw + e, 0.0f),
        Vector2(hw - e, 0.0f),    Vector2(hw, 0.0f),         Vector2(hw - e, -hl + c), Vector2(hw, -hl + c),
        Vector2(hw - e, -hl),     Vector2(-hw + e, -hl + c), Vector2(-hw + e, -hl),    Vector2(-hw, -hl + c),
    };
}

void GeneratorBalancePlatform::GenerateFace(EditableMesh& editMesh, int face) const {
    const float w = settings.size.x, h = settings.size.y, l = settings.size.z, hw = w * 0.5f, hl = l * 0.5f;
    const float c = settings.cornerSize, e = settings.edgeSize;
    const float extraMiddle = settings.middleHeight - h;  // Dm
    // The bottom falls in a straight line over l / 2, so at distance c from the end it is down by
    // extraMiddle * c / (l / 2): 0.0625 for l = 4, c = 0.25 and extraMiddle = 0.5. It has to be
    // linear because the middle panels skip the corner row, whose inner points must still lie on
    // the panels' long edges.
    const float extraCorner = 2.0f * c * extraMiddle / l; // Dc
    const Vector3 normal = GetFaceNormal(face);
    const Vector3 centre = GetFaceCenter(face);
    const std::array<Vector3, 2> axes = GetFaceRotation(face);
    const std::array<Vector2, 16> local = GetFaceFrontLocalVertices(w, l);
    std::array<Vector3, 16> p;
    for (size_t i = 0; i < p.size(); ++i) {
        p[i] = centre + axes[0] * local[i].x + axes[1] * local[i].y;
        if (face == 0) {
            // The bottom slopes down from the ends to the middle row; texture coordinates use the flat points.
            const float along = std::fabs(local[i].y);
            // Rows are told apart by their distance from the middle. Points on the end edges match
            // neither test and stay level, where the end faces, h tall, meet them.
            if (along < 1e-6f) {
                p[i].y -= extraMiddle;
            } else if (std::fabs(along - (hl - c)) < 1e-6f) {
                p[i].y -= extraCorner;
            }
        }
    }
    // v grows by 0.2 / e per metre from the middle row. For l = 4, c = 0.25 and e = 0.5 it is 0.7
    // on the corner row and 0.8 at the corner tip.
    const float vc = (0.2f / e) * (hl - c);
    const auto uOf = [&](int i) { return std::fabs(std::fabs(local[i].x) - hw) < 1e-6f ? U1 : U0; };

    // Corner triangles: A and B on a corner row, C on an end edge.
    const auto corner = [&](int a, int b, int cc) {
        GenerateTriangle(editMesh, 0, Point(p[a], normal, {uOf(a), vc}), Point(p[b], normal, {uOf(b), vc}),
                         Point(p[cc], normal, {uOf(cc), vc + (0.2f / e) * c}));
    };
    corner(0, 1, 2);
    corner(5, 3, 4);
    corner(10, 11, 12);
    corner(15, 13, 14);

    // Margin strips along the long sides: A and B on a corner row, C and D on the middle row.
    const auto margin = [&](int a, int b, int cc, int d) {
        // A to C runs along the plank in the four calls, so v equals vc and the strip's texture
        // joins the corner triangle's on their common row.
        const float v = (Vector2(local[a].x, local[a].y) - local[cc]).Magnitude() * 0.2f / e;
        GenerateRectangle(editMesh, 0, Point(p[a], normal, {uOf(a), v}), Point(p[b], normal, {uOf(b), v}),
                          Point(p[cc], normal, {uOf(cc), 0.0f}), Point(p[d], normal, {uOf(d), 0.0f}));
    };
    margin(3, 5, 8, 9);
    margin(11, 10, 9, 8);
    margin(1, 0, 6, 7);
    margin(13, 15, 7, 6);

    // Middle panels, mirrored through the plank's centre: the texture runs 0.25 per metre from the middle row.
    const auto middle = [&](int a, int b, int cc, int d) {
        const float hu = (local[a] - local[b]).Magnitude() / 8.0f;
        const float vm = (local[a] - local[cc]).Magnitude() / 4.0f;
        GenerateRectangle(editMesh, 1, Point(p[a], normal, {0.5f - hu, vm}), Point(p[b], normal, {0.5f + hu, vm}),
                          Point(p[cc], normal, {0.5f - hu, 0.0f}), Point(p[d], normal, {0.5f + hu, 0.0f}));
    };
    // The panels reach from the end edge straight to the middle row. The second call starts at the
    // diagonally opposite point, which turns its texture by half a turn.
    middle(2, 4, 7, 8);
    middle(12, 14, 8, 7);
}

void GeneratorBalancePlatform::GenerateFrontBackSide(EditableMesh& editMesh, int face) const {
    const Vector3 normal = GetFaceNormal(face);
    const Vector3 centre = GetFaceCenter(face);
    const std::array<Vector3, 2> axes = GetFaceRotation(face);
    const float h = settings.size.y;
    const float wi = settings.size.x - 2.0f * settings.edgeSize;
    // Half the v span, scaled so that 0.3125 of v covers a length of h. For wi = 0.8 and h = 0.5
    // it is 0.25, so v runs from 0.25 to 0.75.
    const float g = (0.3125f / h) * wi * 0.5f;
    const auto at = [&](float x, float y) { return centre + axes[0] * x + axes[1] * y; };
    GenerateRectangle(editMesh, 0, Point(at(wi * 0.5f, h * 0.5f), normal, {0.7607421875f, 0.5f + g}),
                      Point(at(wi * 0.5f, -h * 0.5f), normal, {0.9892578125f, 0.5f + g}),
                      Point(at(-wi * 0.5f, h * 0.5f), normal, {0.7607421875f, 0.5f - g}),
                      Point(at(-wi * 0.5f, -h * 0.5f), normal, {0.9892578125f, 0.5f - g}));
}

void GeneratorBalancePlatform::GenerateLeftRightSide(EditableMesh& editMesh, int face) const {
    const Vector3 normal = GetFaceNormal(face);
    const Vector3 centre = GetFaceCenter(face);
    const std::array<Vector3, 2> axes = GetFaceRotation(face);
    const float h = settings.size.y, mh = settings.middleHeight;
    const float extraCorner = 2.0f * settings.cornerSize * (mh - h) / settings.size.z;
    const float lc = settings.size.z - 2.0f * settings.cornerSize;
    const auto at = [&](float x, float y) { return centre + axes[0] * x + axes[1] * y; };
    const float uTop = 0.51171875f;
    // u follows the depth below the top as a share of mh, and reaches uMiddle at full depth.
    // Changing uTop or the factor 0.224609375 means changing uMiddle, which is their sum.
    const float uCorner = uTop + 0.224609375f * (h + extraCorner) / mh;
    const float uMiddle = 0.736328125f;
    const Point3D A = Point(at(lc * 0.5f, h * 0.5f), normal, {uTop, 0.0f});
    const Point3D B = Point(at(lc * 0.5f, -h * 0.5f - extraCorner), normal, {uCorner, 0.0f});
    const Point3D C = Point(at(0.0f, h * 0.5f), normal, {uTop, 0.0f});
    const Point3D D = Point(at(0.0f, h * 0.5f - mh), normal, {uMiddle, 0.0f});
    const Point3D C2 = Point(at(-lc * 0.5f, h * 0.5f), normal, {uTop, 0.0f});
    const Point3D D2 = Point(at(-lc * 0.5f, -h * 0.5f - extraCorner), normal, {uCorner, 0.0f});
    // The lower edge bends at the middle row, so the side takes two rectangles that meet in C and
    // D; a single one would cut off the deepest part.
    GenerateRectangle(editMesh, 0, A, B, C, D);
    GenerateRectangle(editMesh, 0, C, D, C2, D2);
}

void GeneratorBalancePlatform::GenerateCorner(EditableMesh& editMesh, int face) const {
    const Vector3 faceNormal = GetFaceNormal(face);
    const std::array<Vector3, 2> axes = GetFaceRotation(face);
    const float w = settings.size.x, h = settings.size.y, l = settings.size.z, c = settings.cornerSize,
                e = settings.edgeSize;
    const float extraCorner = 2.0f * c * (settings.middleHeight - h) / l;
    const bool endFace = face == 2 || face == 3;
    // The cut turns away from an end face by atan(c / e) and from a long side by atan(e / c). For
    // e = 0.6 and c = 0.25 that is about 22.6 and 67.4 degrees, with a cut 0.65 long.
    const float angle = (endFace ? std::atan2(c, e) : std::atan2(e, c)) * 57.29578f;
    // The midpoint of the cut: on the face, half the extent less the cut along its x, then into the plank.
    const Vector3 middle = GetFaceCenter(face) + axes[0] * (endFace ? (w - e) * 0.5f : (l - c) * 0.5f) -
                           faceNormal * ((endFace ? c : e) * 0.5f);
    const Vector3 normal = TurnY(faceNormal, -angle);
    const Vector3 across = SideAxis(normal * -1.0f);
    const float g = std::sqrt(c * c + e * e);
    const auto at = [&](float x, float y) { return middle + across * x + Vector3::Up() * y; };
    // +x of the cut's frame ends on the corner row for the end faces, on the end edge for the long sides.
    const float uPlus = endFace ? 0.2353515625f : 0.013671875f;
    const float uMinus = endFace ? 0.013671875f : 0.2353515625f;
    // The lower edge slants: on the corner row it goes down by extraCorner to meet the long side,
    // on the end edge it stays level with the end face.
    const float dropPlus = endFace ? extraCorner : 0.0f;
    const float dropMinus = endFace ? 0.0f : extraCorner;
    GenerateRectangle(editMesh, 0, Point(at(g * 0.5f, h * 0.5f), normal, {uPlus, 0.03125f}),
                      Point(at(g * 0.5f, -h * 0.5f - dropPlus), normal, {uPlus, 0.0f}),
                      Point(at(-g * 0.5f, h * 0.5f), normal, {uMinus, 0.03125f}),
                      Point(at(-g * 0.5f, -h * 0.5f - dropMinus), normal, {uMinus, 0.0f}));
}

} // namespace Vexa
