#pragma once
// A cross-section placed at one path node: each Edge2D becomes an Edge3D of Point3Ds, and the Edge3Ds of one node
// form a Slice3D, listed in the cross-section's edge order. Items keep the first and last Slice3D of their render
// strips (with the final texture coordinates) so that a piece hung on them continues the surface and its texture;
// those kept slices are shared read-only between items and stored with them.

#include "geometry/Slice2D.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/serial/FieldListFwd.h"

#include <string>
#include <vector>

namespace Vexa {

/// One placed cross-section point.
class Point3D {
public:
    engine::Vector3 position; ///< Item space, metres.
    engine::Vector3 normal;   ///< Not normalised (the cross-section's normal turned into the node's frame).
    engine::Vector2 uv;
    engine::Vector2 fixedUV;
    float lengthwisePosition = 0.0f; ///< Distance along the edge from its first point, metres.
    float centerwisePosition = 0.0f; ///< That distance minus the virtual centre's; 0 without one.

    static engine::FieldList<Point3D> Fields();
};

/// One cross-section edge placed at one node: a row of a strip.
class Edge3D {
public:
    std::string tag;
    int subMeshIndex = 0;
    engine::Vector3 center;            ///< Kept in the stored form; nothing reads it.
    float advancementForward = 0.0f;   ///< Arc length from the previous row of the strip, metres (0 at the first).
    float advancementBackwards = 0.0f; ///< Arc length to the next row, metres (0 at the last).
    float length = 0.0f;               ///< Length of the polyline, metres.
    int textureDirection = 1;          ///< +1 or -1: the sense in which v advances along the strip.
    std::vector<Point3D> points;

    Edge3D() = default;
    /// An empty row with the tag and sub-mesh of the cross-section edge.
    explicit Edge3D(const Edge2D& edge2D) : tag(edge2D.tag), subMeshIndex(edge2D.subMeshIndex) {}

    int GetPointsCount() const { return static_cast<int>(points.size()); }
    const Point3D& GetPoint(int index) const { return points.at(static_cast<size_t>(index)); }
    Point3D& GetPoint(int index) { return points.at(static_cast<size_t>(index)); }
    void AddPoint(const Point3D& point) { points.push_back(point); }
    void RemovePoint(int pointIndex) { points.erase(points.begin() + pointIndex); }

    static engine::FieldList<Edge3D> Fields();
};

/// The placed edges of one node, in the cross-section's order.
class Slice3D {
public:
    std::vector<Edge3D> edges;

    void AddEdge(const Edge3D& edge3D) { edges.push_back(edge3D); }
    const Edge3D& GetEdge(int index) const { return edges.at(static_cast<size_t>(index)); }
    int GetEdgesCount() const { return static_cast<int>(edges.size()); }
    /// The edge at index, or null when the slice has fewer edges.
    const Edge3D* FindEdge(int index) const {
        return index >= 0 && index < GetEdgesCount() ? &edges[static_cast<size_t>(index)] : nullptr;
    }

    static engine::FieldList<Slice3D> Fields();
};

/// A strip: one Edge3D per path node, in node order, all made from the same cross-section edge.
using Strip = std::vector<Edge3D>;

} // namespace Vexa
