/*
 * Builds an end cap from outlines drawn in the top view, one group of faces at a time. BuildShapes
 * makes an outer and an inner outline from the settings, Generate hands them to the GeometryFor
 * methods, and each of these places the points it needs in 3D before passing them to the shared
 * outlinefaces helpers. Walls and bottom are common to both meshes; only the top differs between
 * collider and render mesh. The methods rely on the point order that BuildShapes sets up.
 */
#include "geometry/GeneratorTerrainEdge_Old.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Vector2;
using engine::Vector3;

using namespace outlinefaces;

Outline GeneratorTerrainEdge_Old::Place(const std::vector<Point2D>& shape) const {
    return ToOutline(shape, [this](const Point2D& point) { return TransformPoint2DPosition(point); });
}

Vector3 GeneratorTerrainEdge_Old::TransformPoint2DPosition(const Point2D& point2D) const {
    // Only relative x scales with the width. Corner offsets are added in metres, so a wider cap
    // gets a longer front but keeps its corner radius.
    return {point2D.offsetPosition.x + point2D.relativePosition.x * settings.width / 2.0f, 0.0f,
            point2D.relativePosition.y + point2D.offsetPosition.y};
}

GeneratorTerrainEdge_Old::Shapes GeneratorTerrainEdge_Old::BuildShapes() const {
    const float r = settings.cornerRadius;
    const int n = Steps(settings.cornerRezolution);
    const float step = 90.0f / static_cast<float>(n);
    Shapes shapes;
    // A corner point i of side s (-1 left, +1 right): on the wall for i = 0, on the front for i = n.
    const auto add = [&](float s, int i) {
        const float angle = static_cast<float>(i) * step * engine::Mathf::DEG2RAD;
        const float c = std::cos(angle);
        const float sn = std::sin(angle);
        const Vector2 normal(s * c, sn);
        const Vector2 relative(s, 0.0f);
        const Vector2 offset(-s * r * (1.0f - c), r * sn);
        shapes.outer.emplace_back(relative, offset, normal);
        // Moving against the unit normal keeps the band equally wide all round the corner. With
        // width 8, radius 1 and a 0.4 margin, the left wall point at x -4 moves to -3.6, and the
        // left front point at z 1 moves to 0.6.
        shapes.inner.emplace_back(relative, offset - normal * MARGIN, normal);
    };
    for (int i = 0; i <= n; ++i) {
        add(-1.0f, i);
    }
    // Counts down so that the outline continues from the left front point straight to the right
    // one and ends at the right wall. GeometryForTop depends on points n and n + 1 being the two
    // ends of the front.
    for (int i = n; i >= 0; --i) {
        add(1.0f, i);
    }
    const float centreX = settings.width / 2.0f - r;
    shapes.leftCentre = Vector3(-centreX, 0.0f, 0.0f);
    shapes.rightCentre = Vector3(centreX, 0.0f, 0.0f);
    return shapes;
}

MeshStats GeneratorTerrainEdge_Old::GenerateMesh(engine::Mesh& mesh, bool isCollider) const {
    EditableMesh editMesh(SUBMESH_COUNT);
    Generate(editMesh, isCollider);
    editMesh.ExportTo(mesh);
    return editMesh.stats();
}

void GeneratorTerrainEdge_Old::Generate(EditableMesh& editMesh, bool isCollider) const {
    const Shapes shapes = BuildShapes();
    if (isCollider) {
        GeometryForTopCollider(editMesh, shapes.outer);
    } else {
        // The render top stops at the inner outline, so the margin band must follow to fill the
        // gap up to the walls. The collider's top reaches the outer outline and needs no band.
        GeometryForTop(editMesh, shapes.outer, shapes.inner, shapes.leftCentre, shapes.rightCentre);
        GeometryForTopMargin(editMesh, shapes.outer, shapes.inner);
    }
    GeometryForSide(editMesh, shapes.outer);
    GeometryForBottom(editMesh, shapes.outer);
}

void GeneratorTerrainEdge_Old::GeometryForTopCollider(EditableMesh& editMesh,
                                                      const std::vector<Point2D>& shapeOuter) const {
    TopCollider(editMesh, Place(shapeOuter));
}

void GeneratorTerrainEdge_Old::GeometryForTop(EditableMesh& editMesh, const std::vector<Point2D>&,
                                              const std::vector<Point2D>& shapeInner, Vector3 leftCentre,
                                              Vector3 rightCentre) const {
    const Outline inner = Place(shapeInner);
    const int count = static_cast<int>(inner.points.size());
    // Recovers the steps per corner from the 2n + 2 outline points. The two centres are numbered
    // after them: 3 steps give 8 points, left centre 8 and right centre 9, and the fans below make
    // 2n + 2 = 8 triangles.
    const int n = count / 2 - 1;
    const int left = count;
    const int right = count + 1;
    std::vector<TopTriangle> triangles;
    for (int i = 0; i < n; ++i) {
        triangles.push_back({left, i, i + 1});
    }
    // The front between the two centres.
    triangles.push_back({left, n, n + 1});
    triangles.push_back({left, n + 1, right});
    for (int i = n + 1; i + 1 < count; ++i) {
        triangles.push_back({right, i, i + 1});
    }
    Top(editMesh, inner, {leftCentre, rightCentre}, triangles, TOP_UV_SCALE, SUBMESH_TOP);
}

void GeneratorTerrainEdge_Old::GeometryForTopMargin(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter,
                                                    const std::vector<Point2D>& shapeInner) const {
    Margin(editMesh, Place(shapeOuter), Place(shapeInner), MARGIN, -1, SUBMESH_MARGIN);
}

void GeneratorTerrainEdge_Old::GeometryForSide(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter) const {
    Side(editMesh, Place(shapeOuter), HEIGHT, -1, SUBMESH_SIDE);
}

void GeneratorTerrainEdge_Old::GeometryForBottom(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter) const {
    const Outline outer = Place(shapeOuter);
    // Reading the first point below is undefined for an empty outline.
    if (outer.points.empty()) {
        return;
    }
    const float firstX = outer.points.front().x;
    std::vector<Vector2> uvs;
    for (const Vector3& point : outer.points) {
        // Both axes are divided by the width so the texture is not stretched: at width 8 and
        // radius 1, u runs from 0 at the left wall to 1 at the right, and v only reaches 0.125 at
        // the front.
        uvs.emplace_back((point.x - firstX) / settings.width, point.z / settings.width);
    }
    PairingFan(editMesh, outer.points, -HEIGHT, false, uvs, SUBMESH_BOTTOM);
}

} // namespace Vexa
