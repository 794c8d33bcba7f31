/*
 * Builds the slab that joins a wide terrain strip to a narrower one, as a render mesh or a
 * collider. BuildShapes computes two outlines and four fan centres in the top view, Generate hands
 * them to one method per group of faces, and GenerateMesh exports the result. The methods share
 * one point order: from the left end of the input edge, round the output end, to the right end of
 * the input edge, with n + 1 points per corner. The index sums in OpenSegment and GeometryForTop
 * hold only for that order.
 */
#include "geometry/GeneratorTerrainLink_Old.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Vector2;
using engine::Vector3;

using namespace outlinefaces;

Outline GeneratorTerrainLink_Old::Place(const std::vector<Point2D>& shape) const {
    return ToOutline(shape, [this](const Point2D& point) { return TransformPoint2DPosition(point); });
}

// With n = 3 the outline has points 0 to 15; the left half ends at 7 and the right half starts at
// 8, so the segment ending at 8 spans the output end.
int GeneratorTerrainLink_Old::OpenSegment() const {
    return 2 * Steps(settings.cornerRezolution) + 2;
}

Vector3 GeneratorTerrainLink_Old::TransformPoint2DPosition(const Point2D& point2D) {
    return {point2D.offsetPosition.x, 0.0f, point2D.offsetPosition.y};
}

GeneratorTerrainLink_Old::Shapes GeneratorTerrainLink_Old::BuildShapes() const {
    const float w1 = settings.widthIn;
    const float w2 = settings.widthOut;
    const float r = settings.cornerRadius;
    const int n = Steps(settings.cornerRezolution);
    // Three steps give 30 degrees each, so i = 0 to n covers 0, 30, 60 and 90.
    const float step = 90.0f / static_cast<float>(n);
    Shapes shapes;
    const auto add = [&](Vector2 position, Vector2 normal) {
        shapes.outer.emplace_back(Vector2(0.0f, 0.0f), position, normal);
        // The normal points out of the slab, so moving against it shrinks a convex arc to radius r
        // - MARGIN and widens a concave one to r + MARGIN. Both outlines keep the same indices.
        shapes.inner.emplace_back(Vector2(0.0f, 0.0f), position - normal * MARGIN, normal);
    };
    const auto cosSin = [&](int i) {
        const float angle = static_cast<float>(i) * step * engine::Mathf::DEG2RAD;
        return Vector2(std::cos(angle), std::sin(angle));
    };
    // Convex corner point i of side s: on the input wall for i = 0, on the step for i = n.
    const auto convex = [&](float s, int i) {
        const Vector2 cs = cosSin(i);
        // With widthIn 10 and radius 1 the left side runs from (-5, 0) at i = 0 to (-4, 1) at i =
        // n.
        add(Vector2(s * (w1 / 2.0f - r * (1.0f - cs.x)), r * cs.y), Vector2(s * cs.x, cs.y));
    };
    // Concave corner point i of side s: on the step (facing forward) for i = 0, on the output wall for i = n.
    const auto concave = [&](float s, int i) {
        const Vector2 cs = cosSin(i);
        // With widthOut 5 and radius 1 the left side runs from (-3.5, 1) to (-2.5, 2); the
        // circle's centre lies outside the slab, so the normal points towards it.
        add(Vector2(s * (w2 / 2.0f + r - r * cs.y), 2.0f * r - r * cs.x), Vector2(s * cs.y, cs.x));
    };
    for (int i = 0; i <= n; ++i) {
        convex(-1.0f, i);
    }
    for (int i = 0; i <= n; ++i) {
        concave(-1.0f, i);
    }
    // The right side counts down to carry the outline from the output wall back to the input edge;
    // point k then mirrors point 4n + 3 - k.
    for (int i = n; i >= 0; --i) {
        concave(1.0f, i);
    }
    for (int i = n; i >= 0; --i) {
        convex(1.0f, i);
    }
    const float convexX = w1 / 2.0f - r;
    const float outputX = w2 / 2.0f - MARGIN;
    shapes.centres = {Vector3(-convexX, 0.0f, 0.0f), Vector3(-outputX, 0.0f, r - MARGIN),
                      Vector3(outputX, 0.0f, r - MARGIN), Vector3(convexX, 0.0f, 0.0f)};
    return shapes;
}

MeshStats GeneratorTerrainLink_Old::GenerateMesh(engine::Mesh& mesh, bool isCollider) const {
    EditableMesh editMesh(SUBMESH_COUNT);
    Generate(editMesh, isCollider);
    editMesh.ExportTo(mesh);
    return editMesh.stats();
}

void GeneratorTerrainLink_Old::Generate(EditableMesh& editMesh, bool isCollider) const {
    const Shapes shapes = BuildShapes();
    if (isCollider) {
        GeometryForTopCollider(editMesh, shapes.outer);
    } else {
        GeometryForTop(editMesh, shapes.outer, shapes.inner, shapes.centres);
        GeometryForTopMargin(editMesh, shapes.outer, shapes.inner);
    }
    GeometryForSide(editMesh, shapes.outer);
    GeometryForBottom(editMesh, shapes.outer);
}

void GeneratorTerrainLink_Old::GeometryForTopCollider(EditableMesh& editMesh,
                                                      const std::vector<Point2D>& shapeOuter) const {
    TopCollider(editMesh, Place(shapeOuter));
}

void GeneratorTerrainLink_Old::GeometryForTop(EditableMesh& editMesh, const std::vector<Point2D>&,
                                              const std::vector<Point2D>& shapeInner,
                                              const std::array<Vector3, 4>& centres) const {
    const Outline inner = Place(shapeInner);
    const int count = static_cast<int>(inner.points.size());
    // Undoes the 4n + 4 point count: 16 points give n = 3.
    const int n = count / 4 - 1;
    // The fan centres follow the inner outline's points.
    const int convexLeft = count;
    const int outputLeft = count + 1;
    const int outputRight = count + 2;
    const int convexRight = count + 3;
    std::vector<TopTriangle> triangles;
    // Each triple, here and below, turns the same way round as the outline, so the whole top faces
    // one way; swapping two corners would flip a triangle.
    const auto fan = [&](int centre, int from, int to) {
        for (int i = from; i < to; ++i) {
            triangles.push_back({centre, i, i + 1});
        }
    };
    fan(convexLeft, 0, n);
    triangles.push_back({convexLeft, n, n + 1}); // under the left step
    triangles.push_back({convexLeft, n + 1, outputLeft});
    fan(outputLeft, n + 1, 2 * n + 1);
    triangles.push_back({outputLeft, 2 * n + 1, 2 * n + 2}); // along the open output end
    triangles.push_back({outputLeft, 2 * n + 2, outputRight});
    fan(outputRight, 2 * n + 2, 3 * n + 2);
    triangles.push_back({convexRight, 3 * n + 2, 3 * n + 3}); // under the right step
    triangles.push_back({convexRight, outputRight, 3 * n + 2});
    fan(convexRight, 3 * n + 3, 4 * n + 3);
    triangles.push_back({convexLeft, outputLeft, outputRight}); // the middle, back to the input joint
    triangles.push_back({convexLeft, outputRight, convexRight});
    Top(editMesh, inner, {centres.begin(), centres.end()}, triangles, TOP_UV_SCALE, SUBMESH_TOP);
}

void GeneratorTerrainLink_Old::GeometryForTopMargin(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter,
                                                    const std::vector<Point2D>& shapeInner) const {
    Margin(editMesh, Place(shapeOuter), Place(shapeInner), MARGIN, OpenSegment(), SUBMESH_MARGIN);
}

void GeneratorTerrainLink_Old::GeometryForSide(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter) const {
    Side(editMesh, Place(shapeOuter), HEIGHT, OpenSegment(), SUBMESH_SIDE);
}

void GeneratorTerrainLink_Old::GeometryForBottom(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter) const {
    const Outline outer = Place(shapeOuter);
    std::vector<Vector2> uvs;
    const size_t half = outer.points.size() / 2;
    for (size_t i = 0; i < outer.points.size(); ++i) {
        // u is 0 for the left half and 1 for the right whatever the x, while v grows with z: z = 2
        // at widthIn 8 gives 0.25.
        uvs.emplace_back(i < half ? 0.0f : 1.0f, outer.points[i].z / settings.widthIn);
    }
    PairingFan(editMesh, outer.points, -HEIGHT, false, uvs, SUBMESH_BOTTOM);
}

} // namespace Vexa
