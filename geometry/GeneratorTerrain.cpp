/*
 * Builds a terrain piece by handing the shared extrusion its own way of placing section points,
 * then adds flat end lids where the settings ask for them. GenerateMesh passes Extrude to the
 * shared pipeline as a callback, and Extrude makes the strips before the lids. A lid takes its
 * starting texture position and direction from the end slice the strips have just filled. Its
 * corners come from the node's width and a fixed height, not from the shape's points.
 */
#include "geometry/GeneratorTerrain.h"

#include "geometry/Extrusion.h"
#include "geometry/LevelEditorConfig.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace Vexa {

using engine::Vector2;
using engine::Vector3;

namespace {

/// The generator's own placement of cross-section points, for the shared pipeline.
extrusion::PlacePoint PlaceBy(const GeneratorTerrain& generator) {
    // Only a reference to the generator is kept, so the function is usable no longer than the
    // generator itself.
    return [&generator](const Point2D& point, const BackboneNode& node) {
        return generator.TransformPoint2D(point, node);
    };
}

} // namespace

MeshStats GeneratorTerrain::GenerateMesh(Backbone& backbone, const Slice2D& shape, engine::Mesh& mesh,
                                         std::shared_ptr<Slice3D>& slice0, std::shared_ptr<Slice3D>& slice1) const {
    // The pipeline prepares the nodes and then calls back into Extrude, so the lids end up in the
    // same EditableMesh as the strips.
    return extrusion::GenerateMesh(
        backbone, shape, mesh, slice0, slice1, settings, "GeneratorTerrain",
        [this, &shape](const std::vector<BackboneNode>& nodes, EditableMesh& editMesh, std::shared_ptr<Slice3D>& first,
                       std::shared_ptr<Slice3D>& last) { Extrude(shape, nodes, editMesh, first, last); });
}

void GeneratorTerrain::Extrude(const Slice2D& shape, const std::vector<BackboneNode>& backboneNodes,
                               EditableMesh& editMesh, std::shared_ptr<Slice3D>& slice0,
                               std::shared_ptr<Slice3D>& slice1) const {
    // The slices are made before anything can return, so the caller gets non-null pointers for an
    // empty path too.
    slice0 = std::make_shared<Slice3D>();
    slice1 = std::make_shared<Slice3D>();
    extrusion::Extrude(shape, backboneNodes, editMesh, *slice0, *slice1, settings, PlaceBy(*this));
    // The lids need a first and a last node; front() and back() on an empty vector are undefined.
    if (backboneNodes.empty()) {
        return;
    }
    if (settings.fadeRearBottom) {
        CreateLidRear(backboneNodes.front(), *slice0, editMesh);
    }
    if (settings.fadeFrontBottom) {
        CreateLidFront(backboneNodes.back(), *slice1, editMesh);
    }
}

Strip GeneratorTerrain::GenerateStrip(const Edge2D& edge2D, const std::vector<BackboneNode>& backboneNodes) const {
    return extrusion::GenerateStrip(edge2D, backboneNodes, settings, PlaceBy(*this));
}

Edge2D GeneratorTerrain::ApplyFade(const Edge2D& edge2D, const BackboneNode& backboneNode) const {
    return extrusion::ApplyFade(edge2D, backboneNode, settings);
}

Edge3D GeneratorTerrain::GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& backboneNode) const {
    return extrusion::GenerateEdge3D(edge2D, backboneNode, PlaceBy(*this));
}

// Relative x runs from -1 to 1 across the width. At a width of 6, Center puts the edges at -3 and
// 3, Left at 0 and 6, and Right at -6 and 0, so the path follows the named edge.
Vector3 GeneratorTerrain::TransformPoint2D(const Point2D& point2D, const BackboneNode& backboneNode) const {
    const float w = backboneNode.width;
    float x = point2D.relativePosition.x * w / 2.0f;
    if (settings.backboneAlign == DromelX::HorizontalAlign::Left) {
        x = (point2D.relativePosition.x + 1.0f) * w / 2.0f;
    } else if (settings.backboneAlign == DromelX::HorizontalAlign::Right) {
        x = (point2D.relativePosition.x - 1.0f) * w / 2.0f;
    }
    x += point2D.offsetPosition.x;
    // Height is not scaled by the width, unlike in the pipe's placement, so a wider track keeps
    // its profile's height.
    const float y = point2D.relativePosition.y + point2D.offsetPosition.y;
    return backboneNode.TransformPoint(Vector3(x, y, 0.0f));
}

void GeneratorTerrain::CreateLidRear(const BackboneNode& backboneNode, const Slice3D& slice,
                                     EditableMesh& editMesh) const {
    CreateLid(backboneNode, slice, editMesh, false);
}

void GeneratorTerrain::CreateLidFront(const BackboneNode& backboneNode, const Slice3D& slice,
                                      EditableMesh& editMesh) const {
    CreateLid(backboneNode, slice, editMesh, true);
}

void GeneratorTerrain::CreateLid(const BackboneNode& node, const Slice3D& slice, EditableMesh& editMesh,
                                 bool front) const {
    // These values stand when the slice has no edge 0 or that edge has no points: the lid's
    // texture then starts at v = 0 and runs forwards.
    float vr = 0.0f;
    int dir = 1;
    if (const Edge3D* wall = slice.FindEdge(0); wall != nullptr && wall->GetPointsCount() > 0) {
        vr = wall->points.front().uv.y;
        dir = wall->textureDirection;
    }
    const float g = static_cast<float>(settings.inverseConnect ? -dir : dir);
    constexpr float H = LevelEditorConfig::terrainHeight;
    auto place = [&](float relativeX, float offsetY) {
        // Corners go through the same placement as the strips, so they follow the alignment; the
        // depth is passed as an offset below the path.
        return TransformPoint2D(Point2D(Vector2(relativeX, 0.0f), Vector2(0.0f, offsetY), Vector2::Zero()), node);
    };
    const Vector3 tl = place(-1.0f, 0.0f), bl = place(-1.0f, -H);
    const Vector3 ct = place(0.0f, 0.0f), cb = place(0.0f, -H);
    const Vector3 tr = place(1.0f, 0.0f), br = place(1.0f, -H);
    const Vector3 normal = node.TransformDirection(front ? Vector3::Forward() : Vector3::Back());
    const float sense = front ? 1.0f : -1.0f;

    // Each half continues its wall's texture across the lid: v moves by the distance from the wall over its height.
    auto half = [&](Vector3 wallTop, Vector3 wallBottom, bool left) {
        // The height is measured between the placed corners and serves as the unit for v: a half 3
        // m wide beside a wall 2 m high moves v by 1.5. A height of 0 leaves v at vr.
        const float height = Vector3::Distance(wallTop, wallBottom);
        const float inverseHeight = height > 0.0f ? 1.0f / height : 0.0f;
        // The wall side starts at vr, the v of edge 0's first point at this end, and both halves
        // use that same value. u is 1 along the top and 0 along the bottom.
        const int32_t top = editMesh.AddVertex(wallTop, normal, Vector2(1.0f, vr));
        const int32_t bottom = editMesh.AddVertex(wallBottom, normal, Vector2(0.0f, vr));
        // Each half adds its own centre vertices, because their v is worked out from that half's
        // wall. The front lid moves v on in the direction g and the rear lid moves it back.
        const int32_t centreTop = editMesh.AddVertex(
            ct, normal, Vector2(1.0f, vr + sense * g * Vector3::Distance(ct, wallTop) * inverseHeight));
        const int32_t centreBottom = editMesh.AddVertex(
            cb, normal, Vector2(0.0f, vr + sense * g * Vector3::Distance(cb, wallBottom) * inverseHeight));
        // Going from the left half to the right mirrors the corner order, and so does going from
        // the front lid to the rear. The two reversals cancel, so comparing the flags is enough to
        // pick the winding that fits the normal.
        if (left == front) {
            // The front lid's left half and the rear lid's right half wind the same way.
            editMesh.AddTriangle(top, centreBottom, centreTop, 0);
            editMesh.AddTriangle(top, bottom, centreBottom, 0);
        } else {
            editMesh.AddTriangle(top, centreTop, centreBottom, 0);
            editMesh.AddTriangle(top, centreBottom, bottom, 0);
        }
    };
    half(tl, bl, true);
    half(tr, br, false);
}

// Static, since the division depends on no setting: 4 segments give 5 points, both ends included.
std::vector<Vector3> GeneratorTerrain::Split(Vector3 v0, Vector3 v1, int segments) {
    return extrusion::Split(v0, v1, segments);
}

} // namespace Vexa
