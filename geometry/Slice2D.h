#pragma once
// Cross-sections in a path node's plane (x to the right, y up): a Slice2D is a list of open polylines (Edge2D)
// of Point2Ds. ShapeFactory2D makes the terrain and pipe sections; generators place each edge at every node of a
// path to get a strip. Plain values: copying an edge copies its points.

#include "geometry/MeshTypes.h"

#include "engine/math/Vector2.h"
#include "engine/serial/FieldListFwd.h"

#include <string>
#include <vector>
#include <utility>

namespace Vexa {

/// One cross-section point.
class Point2D {
public:
    engine::Vector2 normal2D;         ///< Outward direction in the node's plane, not necessarily unit length.
    engine::Vector2 relativePosition; ///< In units of the track width; the generator scales it.
    engine::Vector2 offsetPosition;   ///< Metres, added after scaling.
    engine::Vector2 fixedUV;          ///< Source of u for the FixedU mapping.

    Point2D() = default;
    /// A point from its six coordinates; fixedUV (0, 0).
    Point2D(float relativeX, float relativeY, float offsetX, float offsetY, float normalX, float normalY);
    /// A point from its three vectors; fixedUV (0, 0).
    Point2D(engine::Vector2 relativePosition, engine::Vector2 offsetPosition, engine::Vector2 normal2D);
    /// A point from its four vectors.
    Point2D(engine::Vector2 relativePosition, engine::Vector2 offsetPosition, engine::Vector2 normal2D,
            engine::Vector2 fixedUV);

    /// A new point with all four vectors zero.
    static Point2D Zero() { return Point2D(); }
    /// A copy of this point.
    Point2D Copy() const { return *this; }

    static engine::FieldList<Point2D> Fields();
};

/// An open polyline of a cross-section with its texture rule and its role.
class Edge2D {
public:
    std::vector<Point2D> points;
    UVMapping uvMapping = UVMapping::None;
    engine::Vector2 uvScale{1.0f, 1.0f}; ///< u and v scale of the mapping; a negative u scale mirrors.
    int subMeshIndex = 0;                ///< Sub-mesh the strip's triangles go to.
    /// Role read by the generators: "margin left", "margin right", "top", "bottom", "loop" or empty.
    std::string tag;
    /// Index of a point that only marks the centre for VirtualCentered and is dropped when placed; -1 for none.
    int virtualCenterIndex = -1;
    /// Keeps u unmirrored when a strip is textured from its end.
    bool reverseMirroing = false;

    Edge2D() = default;
    Edge2D(std::string tag, int subMeshIndex, UVMapping uvMapping, float scaleU, float scaleV, int virtualCenterIndex);
    Edge2D(std::string tag, int subMeshIndex, UVMapping uvMapping, float scaleU, float scaleV);
    Edge2D(int subMeshIndex, UVMapping uvMapping);

    /// Creates and appends a point.
    void AddPoint(float relativeX, float relativeY, float offsetX, float offsetY, float normalX, float normalY,
                  float fixedU, float fixedV);
    /// Appends a copy of the point.
    void AddPoint(const Point2D& point) { points.push_back(point); }
    const Point2D& GetPoint(int index) const { return points.at(static_cast<size_t>(index)); }
    int GetPointsCount() const { return static_cast<int>(points.size()); }
    /// An independent copy: changes to its points leave this edge unchanged.
    Edge2D Copy() const { return *this; }

    static engine::FieldList<Edge2D> Fields();
};

/// A cross-section: its edges in a fixed order and how many sub-meshes they use.
class Slice2D {
public:
    int subMeshCount = 0;
    std::vector<Edge2D> edges;

    /// The edges in order.
    const std::vector<Edge2D>& GetEdges() const { return edges; }
    /// Replaces the edges.
    void SetEdges(std::vector<Edge2D> value) { edges = std::move(value); }

    static engine::FieldList<Slice2D> Fields();
};

} // namespace Vexa
