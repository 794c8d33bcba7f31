/*
 * Sweeps a flat cross-section along a path to make a mesh. GenerateMesh samples the path, hands
 * the nodes to the supplied extrude callback and exports whatever was built. Extrude is the sweep
 * itself: for each edge of the shape it makes one row per node, assigns UVs, keeps the end rows as
 * slices and adds the strip to the mesh. Fading is applied to the flat edge before placement, so
 * lengths measured along a row already include it.
 */
#include "geometry/Extrusion.h"

#include "geometry/Backbone.h"
#include "geometry/GeneratorCommon.h"
#include "geometry/LevelEditorConfig.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Vexa::extrusion {

using engine::Vector3;

namespace {

void ScaleOffsetX(Edge2D& edge, int pointIndex, float factor) {
    // An index beyond the edge's points is ignored, so edges with fewer points pass through
    // unchanged.
    if (pointIndex < edge.GetPointsCount()) {
        edge.points[static_cast<size_t>(pointIndex)].offsetPosition.x *= factor;
    }
}

void ClampOffsetX(Edge2D& edge, int pointIndex, float halfWidth) {
    if (pointIndex < edge.GetPointsCount()) {
        float& x = edge.points[static_cast<size_t>(pointIndex)].offsetPosition.x;
        x = std::clamp(x, -halfWidth, halfWidth);
    }
}

} // namespace

Edge2D ApplyFade(const Edge2D& edge2D, const BackboneNode& node, const Settings& settings) {
    // Works on a copy because the same source edge is reused for the other nodes of the strip.
    Edge2D edge = edge2D.Copy();
    const bool isTop = edge.tag == "top";
    const bool isLeft = edge.tag == "margin left";
    const bool isRight = edge.tag == "margin right";
    if (!isTop && !isLeft && !isRight) {
        return edge;
    }
    const float w = node.width;
    if (w < 2.0f * LevelEditorConfig::terrainMargin) {
        // The margins meet at the centre line; the top between them has no width.
        if (isTop) {
            // Points 0 and 2 of the top are its borders with the left and right margins, whose
            // matching points are 1 and 0. They get the same limit, so the borders move together.
            // A width of 3 limits the offsets to -1.5 .. 1.5.
            ClampOffsetX(edge, 0, w / 2.0f);
            ClampOffsetX(edge, 2, w / 2.0f);
        } else if (isRight) {
            ClampOffsetX(edge, 0, w / 2.0f);
        } else {
            ClampOffsetX(edge, 1, w / 2.0f);
        }
    }
    // The two distances add up to the path length. On a path shorter than two fade lengths each
    // fade takes half: with a fade length of 4, a 6 m path uses 3. The rear and front fades of a
    // side therefore never overlap.
    const float sum = node.distanceTo0 + node.distanceTo1;
    const float f =
        sum < 2.0f * LevelEditorConfig::terrainFadeLength ? sum / 2.0f : LevelEditorConfig::terrainFadeLength;
    auto fadeLeft = [&](float factor) {
        if (isTop) {
            ScaleOffsetX(edge, 0, factor);
        } else if (isLeft) {
            ScaleOffsetX(edge, 1, factor);
        }
    };
    auto fadeRight = [&](float factor) {
        if (isTop) {
            ScaleOffsetX(edge, 2, factor);
        } else if (isRight) {
            ScaleOffsetX(edge, 0, factor);
        }
    };
    // The factor rises from 0 at the path's end to 1 at distance f: 1 m from the end with f at 4
    // gives 0.25. The strict comparison also avoids dividing by 0 when the path length, and so f,
    // is 0.
    if (settings.fadeRearMarginLeft && node.distanceTo0 < f) {
        fadeLeft(node.distanceTo0 / f);
    }
    if (settings.fadeFrontMarginLeft && node.distanceTo1 < f) {
        fadeLeft(node.distanceTo1 / f);
    }
    if (settings.fadeRearMarginRight && node.distanceTo0 < f) {
        fadeRight(node.distanceTo0 / f);
    }
    if (settings.fadeFrontMarginRight && node.distanceTo1 < f) {
        fadeRight(node.distanceTo1 / f);
    }
    return edge;
}

Edge3D GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& node, const PlacePoint& place) {
    Edge3D edge(edge2D);
    edge.points.reserve(edge2D.points.size());
    float running = 0.0f;
    for (size_t i = 0; i < edge2D.points.size(); ++i) {
        const Point2D& source = edge2D.points[i];
        Point3D point;
        point.position = place(source, node);
        point.normal = node.TransformDirection(Vector3(source.normal2D.x, source.normal2D.y, 0.0f));
        point.fixedUV = source.fixedUV;
        if (i > 0) {
            // Measured between placed points, so it follows the row's real shape after fading and
            // placement.
            running += Vector3::Distance(edge.points.back().position, point.position);
        }
        point.lengthwisePosition = running;
        edge.points.push_back(point);
    }
    edge.length = running;
    const int centre = edge2D.virtualCenterIndex;
    if (centre >= 0 && centre < edge.GetPointsCount()) {
        // The virtual centre serves only as the origin for centerwise positions: lengths 0, 2 and
        // 5 with centre 1 give -2, 0 and 3. It is removed after the loop, so the finished row has
        // one point fewer while its length still runs through the centre. An index out of range
        // skips this step.
        const float centreLength = edge.points[static_cast<size_t>(centre)].lengthwisePosition;
        for (Point3D& point : edge.points) {
            point.centerwisePosition = point.lengthwisePosition - centreLength;
        }
        edge.RemovePoint(centre);
    }
    return edge;
}

Strip GenerateStrip(const Edge2D& edge2D, const std::vector<BackboneNode>& nodes, const Settings& settings,
                    const PlacePoint& place) {
    Strip strip;
    strip.reserve(nodes.size());
    for (size_t j = 0; j < nodes.size(); ++j) {
        Edge3D edge = GenerateEdge3D(ApplyFade(edge2D, nodes[j], settings), nodes[j], place);
        edge.advancementForward = j == 0 ? 0.0f : nodes[j].distanceTo0 - nodes[j - 1].distanceTo0;
        // distanceTo1 falls along the path, hence the swapped operands. Nodes at 0, 1 and 2.5 on a
        // 2.5 m path give the middle row 1 forward and 1.5 backwards.
        edge.advancementBackwards = j + 1 == nodes.size() ? 0.0f : nodes[j].distanceTo1 - nodes[j + 1].distanceTo1;
        strip.push_back(std::move(edge));
    }
    return strip;
}

void Extrude(const Slice2D& shape, const std::vector<BackboneNode>& nodes, EditableMesh& editMesh, Slice3D& slice0,
             Slice3D& slice1, const Settings& settings, const PlacePoint& place) {
    for (size_t i = 0; i < shape.edges.size(); ++i) {
        const Edge2D& edge = shape.edges[i];
        Strip strip = GenerateStrip(edge, nodes, settings, place);
        const Edge3D* connectEdge =
            settings.connectSlice ? settings.connectSlice->FindEdge(static_cast<int>(i)) : nullptr;
        // UVs are worked out before the strip is used, so that the stored end rows and the mesh
        // share them. Without a slice to connect to, connectEdge is null.
        GeneratorCommon::CalculateStripUVs(strip, edge, connectEdge, settings.stripAdvanceForward,
                                           settings.inverseConnect, settings.connectDisplacement);
        if (!strip.empty()) {
            slice0.AddEdge(strip.front());
            slice1.AddEdge(strip.back());
        }
        GeneratorCommon::AddStripToMesh(editMesh, strip, settings.triangulation, settings.widthRezolution);
    }
}

std::vector<Vector3> Split(Vector3 v0, Vector3 v1, int segments) {
    // Both ends are added exactly, not interpolated. Four segments from 0 to 8 give 0, 2, 4, 6, 8;
    // one segment or fewer gives just the two ends.
    std::vector<Vector3> points{v0};
    for (int k = 1; k < segments; ++k) {
        points.push_back(Vector3::LerpUnclamped(v0, v1, static_cast<float>(k) / static_cast<float>(segments)));
    }
    points.push_back(v1);
    return points;
}

void ExtraDistances(const Settings& settings, float& startDistance, float& endDistance) {
    const bool front = settings.fadeFrontMarginLeft || settings.fadeFrontMarginRight || settings.fadeFrontBottom;
    const bool rear = settings.fadeRearMarginLeft || settings.fadeRearMarginRight || settings.fadeRearBottom;
    // Front belongs to the path's end and rear to its start. The extra node sits where a
    // full-length fade begins, so the taper does not start at some regular node further along; -1
    // asks for none.
    endDistance = front ? LevelEditorConfig::terrainFadeLength : -1.0f;
    startDistance = rear ? LevelEditorConfig::terrainFadeLength : -1.0f;
}

MeshStats GenerateMesh(Backbone& backbone, const Slice2D& shape, engine::Mesh& mesh, std::shared_ptr<Slice3D>& slice0,
                       std::shared_ptr<Slice3D>& slice1, const Settings& settings, const char* owner,
                       const ExtrudeNodes& extrude) {
    float startDistance = -1.0f, endDistance = -1.0f;
    ExtraDistances(settings, startDistance, endDistance);
    const std::vector<BackboneNode> nodes = backbone.GetNodes(settings.lengthRezolution, startDistance, endDistance);
    EditableMesh editMesh(shape.subMeshCount);
    // An invalid path yields no nodes. Both slices are then replaced with empty ones, so callers
    // do not keep rows from an earlier build, and the export below still runs to clear the old
    // mesh contents.
    if (nodes.empty()) {
        engine::Log::Warning("[", owner, "] GenerateMesh: the path is not valid, the mesh is left empty");
        slice0 = std::make_shared<Slice3D>();
        slice1 = std::make_shared<Slice3D>();
    } else {
        extrude(nodes, editMesh, slice0, slice1);
    }
    editMesh.ExportTo(mesh);
    return editMesh.stats();
}

} // namespace Vexa::extrusion
