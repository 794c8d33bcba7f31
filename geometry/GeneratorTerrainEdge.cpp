/*
 * Builds the rounded end cap of a terrain piece out of strips, for drawing or for collision. The
 * settings become rows along the right-hand corner arc, and the shared corner helpers combine
 * these with the edges of a ShapeFactory2D section; left-hand strips use the same rows with a sign
 * of -1. Render strips then get texture coordinates, continued from the connect slice if there is
 * one, and collect in an EditableMesh that is exported last. The collider is a single strip plus a
 * front lid built by hand. No state is kept between calls, so the rows are recomputed for every
 * strip.
 */
#include "geometry/GeneratorTerrainEdge.h"

#include "geometry/CornerStrips.h"
#include "geometry/GeneratorCommon.h"
#include "geometry/LevelEditorConfig.h"
#include "geometry/ShapeFactory2D.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float H = LevelEditorConfig::terrainHeight;

// ArcRows divides 90 degrees by this number, so it must not reach 0.
int Steps(const GeneratorTerrainEdge::Settings& settings) {
    return std::max(settings.cornerRezolution, 1);
}

/// The n + 1 arc rows of the right-hand corner.
std::vector<corners::OutlineRow> ArcRows(const GeneratorTerrainEdge::Settings& settings) {
    const float w = settings.width;
    const float r = settings.cornerRadius;
    const int n = Steps(settings);
    // Length along the arc between neighbouring rows, not the chord: radius 1 with 3 steps gives 2
    // * PI * 30 / 360 = 0.524, where the chord is 0.518.
    const float arcStep = r * 2.0f * engine::Mathf::PI * (90.0f / static_cast<float>(n)) / 360.0f;
    std::vector<corners::OutlineRow> rows;
    const std::vector<float> angles = corners::Angles(n);
    for (size_t i = 0; i < angles.size(); ++i) {
        const float c = std::cos(angles[i] * engine::Mathf::DEG2RAD);
        const float s = std::sin(angles[i] * engine::Mathf::DEG2RAD);
        corners::OutlineRow row;
        // The rows run from the wall at the joint to the front face: width 8 and radius 1 go from
        // x 4, z 0 to x 3, z 1.
        row.x = w / 2.0f - r * (1.0f - c);
        row.z = r * s;
        row.normal = corners::SafeNormal(Vector3(r * c, 0.0f, r * s));
        // Distances to the previous and the next row. Nothing precedes the row at the joint, and
        // the last row is followed by its half of the flat front, 8 / 2 - 1 = 3 in the same
        // example.
        row.sideForward = i == 0 ? 0.0f : arcStep;
        row.sideBackwards = i + 1 == angles.size() ? w / 2.0f - r : arcStep;
        rows.push_back(row);
    }
    return rows;
}

corners::CentreRow FrontCentre(const GeneratorTerrainEdge::Settings& settings) {
    return {settings.cornerRadius, settings.width / 2.0f - settings.cornerRadius};
}

} // namespace

MeshStats GeneratorTerrainEdge::GenerateMesh(bool isCollider, engine::Mesh& mesh,
                                             std::shared_ptr<Slice3D>& slice0) const {
    slice0 = std::make_shared<Slice3D>();
    EditableMesh editMesh(isCollider ? 1 : 4);
    if (isCollider) {
        GenerateCollider(editMesh);
    } else {
        GenerateRenderer(editMesh, *slice0);
    }
    editMesh.ExportTo(mesh);
    return editMesh.stats();
}

void GeneratorTerrainEdge::GenerateRenderer(EditableMesh& editMesh, Slice3D& slice0) const {
    const Slice2D shape = ShapeFactory2D::GetTerrainMesh();
    for (size_t i = 0; i < shape.edges.size(); ++i) {
        const Edge2D& edge = shape.edges[i];
        Strip strip;
        // Edges are recognised by their position in the shape alone, and the same index finds the
        // parent's edge below, so the factory's order and this switch must change together.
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
        // Has to run before the first row goes into slice0 and the strip into the mesh, as both
        // take the strip as it stands.
        GeneratorCommon::CalculateStripUVs(strip, edge, connectEdge, settings.stripAdvanceForward,
                                           settings.inverseConnect, settings.connectDisplacement);
        slice0.AddEdge(strip.front());
        GeneratorCommon::AddStripToMesh(editMesh, strip, Triangulation::None, 1.0f);
    }
}

void GeneratorTerrainEdge::GenerateCollider(EditableMesh& editMesh) const {
    const Slice2D shape = ShapeFactory2D::GetTerrainCollider();
    GeneratorCommon::AddStripToMesh(editMesh, GenerateStripCollider(shape.edges.front()), Triangulation::None, 1.0f);
    CreateColliderLid(editMesh);
}

Strip GeneratorTerrainEdge::GenerateStripSide(const Edge2D& edge2D, float xSign) const {
    const corners::CentreRow centre = FrontCentre(settings);
    return corners::SideStrip(edge2D, xSign, ArcRows(settings), &centre);
}

Strip GeneratorTerrainEdge::GenerateStripTopSide(const Edge2D& edge2D, float xSign) const {
    const corners::CentreRow centre = FrontCentre(settings);
    return corners::TopSideStrip(edge2D, xSign, ArcRows(settings), &centre);
}

Strip GeneratorTerrainEdge::GenerateStripTop(const Edge2D& edge2D) const {
    return corners::TopStrip(edge2D, ArcRows(settings));
}

Strip GeneratorTerrainEdge::GenerateStripBottom(const Edge2D& edge2D) const {
    return corners::BottomStrip(edge2D, ArcRows(settings));
}

Strip GeneratorTerrainEdge::GenerateStripCollider(const Edge2D& edge2D) const {
    return corners::ColliderStrip(edge2D, ArcRows(settings));
}

void GeneratorTerrainEdge::CreateColliderLid(EditableMesh& editMesh) const {
    const float x = settings.width / 2.0f - settings.cornerRadius;
    const float z = settings.cornerRadius;
    const Vector2 uv(0.5f, 0.5f);
    const int32_t topLeft = editMesh.AddVertex(Vector3(-x, 0.0f, z), Vector3::Forward(), uv);
    const int32_t bottomLeft = editMesh.AddVertex(Vector3(-x, -H, z), Vector3::Forward(), uv);
    const int32_t topRight = editMesh.AddVertex(Vector3(x, 0.0f, z), Vector3::Forward(), uv);
    const int32_t bottomRight = editMesh.AddVertex(Vector3(x, -H, z), Vector3::Forward(), uv);
    // Both windings give a cross product along +z, the side the vertex normals point to; swapping
    // two corners would turn a triangle inwards.
    editMesh.AddTriangle(topLeft, bottomRight, topRight, 0);
    editMesh.AddTriangle(topLeft, bottomLeft, bottomRight, 0);
}

} // namespace Vexa
