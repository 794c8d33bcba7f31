/*
 * Builds a pipe by handing the shared extrusion its own way of placing ring points, then closes
 * the ends the settings ask for. Control runs from GenerateMesh through the shared pipeline back
 * into Extrude, which makes the strips first and the lids after them. The lids depend on that
 * order, because they read the texture position and direction left in the end slices. Strips and
 * lids place their points through the same TransformPoint2D, so both follow the width and the path
 * alignment.
 */
#include "geometry/GeneratorPipe.h"

#include "geometry/Extrusion.h"
#include "geometry/LevelEditorConfig.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace Vexa {

using engine::Vector2;
using engine::Vector3;

namespace {

/// The generator's own placement of cross-section points, for the shared pipeline.
extrusion::PlacePoint PlaceBy(const GeneratorPipe& generator) {
    // The generator is held by reference, so the returned function must not outlive it.
    return [&generator](const Point2D& point, const BackboneNode& node) {
        return generator.TransformPoint2D(point, node);
    };
}

} // namespace

MeshStats GeneratorPipe::GenerateMesh(Backbone& backbone, const Slice2D& shape, engine::Mesh& mesh,
                                      std::shared_ptr<Slice3D>& slice0, std::shared_ptr<Slice3D>& slice1) const {
    // The shared code calls the lambda with the nodes it has prepared, which leads back to this
    // class's Extrude and its lids. It refers to this and shape, so both must live while it is in
    // use.
    return extrusion::GenerateMesh(
        backbone, shape, mesh, slice0, slice1, settings, "GeneratorPipe",
        [this, &shape](const std::vector<BackboneNode>& nodes, EditableMesh& editMesh, std::shared_ptr<Slice3D>& first,
                       std::shared_ptr<Slice3D>& last) { Extrude(shape, nodes, editMesh, first, last); });
}

void GeneratorPipe::Extrude(const Slice2D& shape, const std::vector<BackboneNode>& backboneNodes,
                            EditableMesh& editMesh, std::shared_ptr<Slice3D>& slice0,
                            std::shared_ptr<Slice3D>& slice1) const {
    // New slices replace whatever the caller passed in, so even a path without nodes leaves two
    // valid, empty ones.
    slice0 = std::make_shared<Slice3D>();
    slice1 = std::make_shared<Slice3D>();
    extrusion::Extrude(shape, backboneNodes, editMesh, *slice0, *slice1, settings, PlaceBy(*this));
    if (backboneNodes.empty()) {
        return;
    }
    // Each lid takes the slice of its own end: the first node goes with slice0, the last with
    // slice1.
    if (settings.fadeRearBottom) {
        CreateLidRear(backboneNodes.front(), shape, *slice0, editMesh);
    }
    if (settings.fadeFrontBottom) {
        CreateLidFront(backboneNodes.back(), shape, *slice1, editMesh);
    }
}

Strip GeneratorPipe::GenerateStrip(const Edge2D& edge2D, const std::vector<BackboneNode>& backboneNodes) const {
    return extrusion::GenerateStrip(edge2D, backboneNodes, settings, PlaceBy(*this));
}

Edge2D GeneratorPipe::ApplyFade(const Edge2D& edge2D, const BackboneNode& backboneNode) const {
    return extrusion::ApplyFade(edge2D, backboneNode, settings);
}

Edge3D GeneratorPipe::GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& backboneNode) const {
    return extrusion::GenerateEdge3D(edge2D, backboneNode, PlaceBy(*this));
}

// Relative coordinates are in diameters. With a width of 2 and Bottom alignment, a relative y of
// -0.5 lands on the path and 0.5 lands 2 above it; with Top they land 2 below and on it. The
// offset is added after the scaling, so it does not grow with the width.
Vector3 GeneratorPipe::TransformPoint2D(const Point2D& point2D, const BackboneNode& backboneNode) const {
    const float w = backboneNode.width;
    const float x = point2D.relativePosition.x * w + point2D.offsetPosition.x;
    float y = point2D.relativePosition.y * w;
    if (settings.backboneAlign == DromelX::VerticalAlign::Bottom) {
        y = (point2D.relativePosition.y + 0.5f) * w;
    } else if (settings.backboneAlign == DromelX::VerticalAlign::Top) {
        y = (point2D.relativePosition.y - 0.5f) * w;
    }
    y += point2D.offsetPosition.y;
    return backboneNode.TransformPoint(Vector3(x, y, 0.0f));
}

void GeneratorPipe::CreateLidRear(const BackboneNode& backboneNode, const Slice2D& shape, const Slice3D& connectSlice,
                                  EditableMesh& editMesh) const {
    CreateLid(backboneNode, shape, connectSlice, editMesh, false);
}

void GeneratorPipe::CreateLidFront(const BackboneNode& backboneNode, const Slice2D& shape, const Slice3D& connectSlice,
                                   EditableMesh& editMesh) const {
    CreateLid(backboneNode, shape, connectSlice, editMesh, true);
}

void GeneratorPipe::CreateLid(const BackboneNode& node, const Slice2D& shape, const Slice3D& slice,
                              EditableMesh& editMesh, bool front) const {
    const Edge3D* ring = slice.FindEdge(0);
    if (ring == nullptr || shape.edges.empty()) {
        return;
    }
    const Edge2D& section = shape.edges.front();
    const float vr = ring->GetPointsCount() > 0 ? ring->points.front().uv.y : 0.0f;
    const int dir = ring->textureDirection;
    const float g = static_cast<float>(settings.inverseConnect ? -dir : dir);
    const float w = node.width;
    const Vector3 normal = node.TransformDirection(front ? Vector3::Forward() : Vector3::Back());
    const Vector3 centre = TransformPoint2D(Point2D(), node);
    // The texture runs on from the ring to the centre over the radius, w / 2. With vr = 3, a y
    // scale of 0.5, g = 1 and a width of 2, the front centre gets 3.5 and the rear one 2.5.
    const float centreV = vr + (front ? 1.0f : -1.0f) * section.uvScale.y * g * w / 2.0f;
    // The index is used on both the section and the ring, so the shorter one sets the limit.
    const int count = std::min(section.GetPointsCount(), ring->GetPointsCount());
    // This is the LengthwiseCenter formula of the strip texturing: half way round the ring u is
    // 0.5.
    auto ringU = [&](int i) {
        return section.uvScale.x * (ring->points[static_cast<size_t>(i)].lengthwisePosition - ring->length / 2.0f) +
               0.5f;
    };
    // Every triangle has its own three vertices, since the centre's u is the mean of its two rim
    // points and differs from one triangle to the next.
    for (int i = 1; i < count; ++i) {
        const float uA = ringU(i - 1);
        const float uB = ringU(i);
        const int32_t a = editMesh.AddVertex(TransformPoint2D(section.GetPoint(i - 1), node), normal, Vector2(uA, vr));
        const int32_t b = editMesh.AddVertex(TransformPoint2D(section.GetPoint(i), node), normal, Vector2(uB, vr));
        const int32_t c = editMesh.AddVertex(centre, normal, Vector2((uA + uB) / 2.0f, centreV));
        // The two lids face opposite ways, so the rim points swap places to turn the winding with
        // the normal.
        if (front) {
            editMesh.AddTriangle(b, a, c, 0);
        } else {
            editMesh.AddTriangle(a, b, c, 0);
        }
    }
}

std::vector<Vector3> GeneratorPipe::Split(Vector3 v0, Vector3 v1, int segments) {
    return extrusion::Split(v0, v1, segments);
}

} // namespace Vexa
