/*
 * Builds the piece that narrows one terrain width to another, as strips for drawing or for
 * collision. Rows turns the settings into the right-hand outline, and the shared corner helpers
 * combine it with each edge of the terrain section, mirrored by sign for the left. Render strips
 * are textured, recorded at both ends in slice0 and slice1, and added to an EditableMesh that is
 * exported last. The collider is one strip and leaves both slices empty.
 */
#include "geometry/GeneratorTerrainLink.h"

#include "geometry/CornerStrips.h"
#include "geometry/GeneratorCommon.h"
#include "geometry/LevelEditorConfig.h"
#include "geometry/ShapeFactory2D.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Vector3;

namespace {

/// The 2n + 2 rows of the right-hand outline: the convex corner, then the concave one.
std::vector<corners::OutlineRow> Rows(const GeneratorTerrainLink::Settings& settings) {
    const float w1 = settings.widthIn;
    const float w2 = settings.widthOut;
    const float r = settings.cornerRadius;
    // At least one step, since the arc length and the angles both depend on dividing the quarter
    // circle by n.
    const int n = std::max(settings.cornerRezolution, 1);
    const float arcStep = r * 2.0f * engine::Mathf::PI * (90.0f / static_cast<float>(n)) / 360.0f;
    // The step between the corners: |w1 - w2| / 2 - 2r when the outline is consistent; its true length otherwise.
    const float stepLength = std::fabs((w1 / 2.0f - r) - (w2 / 2.0f + r));
    const std::vector<float> angles = corners::Angles(n);
    std::vector<corners::OutlineRow> rows;
    for (size_t i = 0; i < angles.size(); ++i) {
        const float c = std::cos(angles[i] * engine::Mathf::DEG2RAD);
        const float s = std::sin(angles[i] * engine::Mathf::DEG2RAD);
        corners::OutlineRow row;
        row.x = w1 / 2.0f - r * (1.0f - c);
        row.z = r * s;
        row.normal = corners::SafeNormal(Vector3(c, 0.0f, s));
        // Each stretch of outline is stored twice, as the length after one row and before the
        // next. The two values must agree, which is why stepLength closes this corner and also
        // opens the concave one.
        row.sideForward = i == 0 ? 0.0f : arcStep;
        row.sideBackwards = i + 1 == angles.size() ? stepLength : arcStep;
        row.cornerStart = i == 0;
        row.cornerEnd = i + 1 == angles.size();
        rows.push_back(row);
    }
    for (size_t i = 0; i < angles.size(); ++i) {
        const float c = std::cos(angles[i] * engine::Mathf::DEG2RAD);
        const float s = std::sin(angles[i] * engine::Mathf::DEG2RAD);
        corners::OutlineRow row;
        // The arc's centre lies outside the narrow end, at x = w2 / 2 + r, z = 2r. With widths 8
        // and 5 and radius 0.5 the rows go from x 3, z 0.5 to x 2.5, z 1.
        row.x = w2 / 2.0f + r - r * s;
        row.z = 2.0f * r - r * c;
        // Points towards the arc's centre, unlike the convex corner's normal. It starts at +z,
        // where the convex corner left off, so the step between them is shaded flat, and ends at
        // +x along the narrow wall.
        row.normal = corners::SafeNormal(Vector3(s, 0.0f, c));
        row.sideForward = i == 0 ? stepLength : arcStep;
        row.sideBackwards = i + 1 == angles.size() ? 0.0f : arcStep;
        row.cornerStart = i == 0;
        row.cornerEnd = i + 1 == angles.size();
        rows.push_back(row);
    }
    return rows;
}

} // namespace

MeshStats GeneratorTerrainLink::GenerateMesh(bool isCollider, engine::Mesh& mesh, std::shared_ptr<Slice3D>& slice0,
                                             std::shared_ptr<Slice3D>& slice1) const {
    // New objects on every call, so slices from an earlier generation that a neighbouring piece
    // still holds stay unchanged.
    slice0 = std::make_shared<Slice3D>();
    slice1 = std::make_shared<Slice3D>();
    EditableMesh editMesh(isCollider ? 1 : 4);
    if (isCollider) {
        GenerateCollider(editMesh);
    } else {
        GenerateRenderer(editMesh, *slice0, *slice1);
    }
    editMesh.ExportTo(mesh);
    return editMesh.stats();
}

void GeneratorTerrainLink::GenerateRenderer(EditableMesh& editMesh, Slice3D& slice0, Slice3D& slice1) const {
    const Slice2D shape = ShapeFactory2D::GetTerrainMesh();
    for (size_t i = 0; i < shape.edges.size(); ++i) {
        const Edge2D& edge = shape.edges[i];
        Strip strip;
        // The index decides which strip is built and which parent edge is continued, so it must
        // follow the factory's edge order; anything past 4 is treated as bottom.
        switch (i) {
        case 0:
            strip = GenerateStripSide(edge, -1.0f);
            break;
        case 1:
            strip = GenerateStripSide(edge, 1.0f);
            break;
        case 2:
            strip = GenerateStripTopSide(edge, -1.0f);
            break;
        case 3:
            strip = GenerateStripTopSide(edge, 1.0f);
            break;
        case 4:
            strip = GenerateStripTop(edge);
            break;
        default:
            strip = GenerateStripBottom(edge);
            break;
        }
        const Edge3D* connectEdge =
            settings.connectSlice ? settings.connectSlice->FindEdge(static_cast<int>(i)) : nullptr;
        GeneratorCommon::CalculateStripUVs(strip, edge, connectEdge, settings.stripAdvanceForward,
                                           settings.inverseConnect, settings.connectDisplacement);
        // Taken after texturing, so the slices record the finished rows; the first lies at z = 0
        // and the last at z = 2r.
        slice0.AddEdge(strip.front());
        slice1.AddEdge(strip.back());
        GeneratorCommon::AddStripToMesh(editMesh, strip, Triangulation::None, 1.0f);
    }
}

void GeneratorTerrainLink::GenerateCollider(EditableMesh& editMesh) const {
    const Slice2D shape = ShapeFactory2D::GetTerrainCollider();
    GeneratorCommon::AddStripToMesh(editMesh, GenerateStripCollider(shape.edges.front()), Triangulation::None, 1.0f);
}

Strip GeneratorTerrainLink::GenerateStripSide(const Edge2D& edge2D, float xSign) const {
    // Null stands where the end cap passes a centre row: this outline finishes in an open section,
    // with no front face to close.
    return corners::SideStrip(edge2D, xSign, Rows(settings), nullptr);
}

Strip GeneratorTerrainLink::GenerateStripTopSide(const Edge2D& edge2D, float xSign) const {
    return corners::TopSideStrip(edge2D, xSign, Rows(settings), nullptr);
}

Strip GeneratorTerrainLink::GenerateStripTop(const Edge2D& edge2D) const {
    return corners::TopStrip(edge2D, Rows(settings));
}

Strip GeneratorTerrainLink::GenerateStripBottom(const Edge2D& edge2D) const {
    return corners::BottomStrip(edge2D, Rows(settings));
}

Strip GeneratorTerrainLink::GenerateStripCollider(const Edge2D& edge2D) const {
    return corners::ColliderStrip(edge2D, Rows(settings));
}

} // namespace Vexa
