#pragma once
// Face building of the older terrain edge and link generators (GeneratorTerrainEdge_Old, GeneratorTerrainLink_Old),
// which draw a piece's outline in the top view and build its faces from it one by one, instead of as cross-section
// strips. An outline is an open polyline at y 0, walked clockwise seen from above (the piece's top on the right of
// the walk), with one outward normal per point; its first and last points lie on the joint with the piece it
// hangs on, which stays open. A segment is named by the index of its end point; the open one (or -1) gets no face.

#include "geometry/EditableMesh.h"
#include "geometry/LevelEditorConfig.h"
#include "geometry/Slice2D.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace Vexa::outlinefaces {

/// Height of the slab, metres.
inline constexpr float HEIGHT = LevelEditorConfig::terrainHeight;
/// Width of the margin band, metres.
inline constexpr float MARGIN = LevelEditorConfig::terrainMargin;
/// Texture scale of the render top, texture units per metre.
inline constexpr float TOP_UV_SCALE = 0.25f;
/// Sub-meshes of the render mesh and the collider alike; the collider's top shares the bottom's.
inline constexpr int SUBMESH_TOP = 0;
inline constexpr int SUBMESH_MARGIN = 1;
inline constexpr int SUBMESH_SIDE = 2;
inline constexpr int SUBMESH_BOTTOM = 3;
inline constexpr int SUBMESH_COUNT = 4;

/// One outline: points at y 0 (metres) and their outward normals in the top view.
struct Outline {
    std::vector<engine::Vector3> points;
    std::vector<engine::Vector3> normals;
};

/// Steps per quarter circle: the resolution rounded to a whole number, at least 1.
int Steps(float cornerRezolution);
/// The top-view normal (nx, 0, ny) of a drawn point.
engine::Vector3 TransformPoint2DNormal(const Point2D& point2D);
/// The drawn points placed by the generator's rule, with their normals.
template <typename Transform> Outline ToOutline(const std::vector<Point2D>& shape, Transform transformPosition) {
    Outline outline;
    for (const Point2D& point : shape) {
        outline.points.push_back(transformPosition(point));
        outline.normals.push_back(TransformPoint2DNormal(point));
    }
    return outline;
}

/// A triangle of the top: three indices into the inner outline's points followed by the fan's centres, clockwise
/// seen from above.
using TopTriangle = std::array<int, 3>;

/// The top between the inner outline and the joint: the inner outline's points and the fan's centres, normal up;
/// the first point has the texture coordinate (0, 0), the last (its distance from the first * uvScale, 0), every
/// other vertex keeps its place relative to those two (EditableMesh::CalculateUV with uvScale).
void Top(EditableMesh& editMesh, const Outline& inner, const std::vector<engine::Vector3>& centres,
         const std::vector<TopTriangle>& triangles, float uvScale, int submesh);

/// The margin band between the outer and the inner outline at y 0, normal up: u 0 on the outer line and 1 on the
/// inner one; v grows by the distance between the midpoints of consecutive point pairs over the band's width.
void Margin(EditableMesh& editMesh, const Outline& outer, const Outline& inner, float margin, int openSegment,
            int submesh);

/// The walls from the outline at y 0 down by height, with the outline's normals: u 0 at the top and 1 at the bottom;
/// v grows by the distance between consecutive top points over the height.
void Side(EditableMesh& editMesh, const Outline& outer, float height, int openSegment, int submesh);

/// The outline at height y closed by a fan that pairs its first and last points, then the second and the
/// second-last, and so on inwards; faces up (normal up) or down. One texture coordinate per point.
void PairingFan(EditableMesh& editMesh, const std::vector<engine::Vector3>& points, float y, bool up,
                const std::vector<engine::Vector2>& uvs, int submesh);

/// The collider's top: the outer outline at y 0, normal up, closed by the pairing fan, textured along its first
/// to last point at scale 1; in the bottom's sub-mesh.
void TopCollider(EditableMesh& editMesh, const Outline& outer);

/// Texture coordinates of the points that keep each point's place relative to the edge from first to last, whose
/// coordinates are (0, 0) and (their distance * uvScale, 0) (EditableMesh::CalculateUV with uvScale).
std::vector<engine::Vector2> UVsAlong(engine::Vector3 first, engine::Vector3 last,
                                      const std::vector<engine::Vector3>& points, float uvScale);

} // namespace Vexa::outlinefaces
