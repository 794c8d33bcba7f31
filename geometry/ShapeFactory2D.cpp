/*
 * Builds the sections from literal point lists, the terrain ones by hand and the pipe ones through
 * AddRing. Height and margin go in as offsets, which are added after scaling, so they keep their
 * size in metres at any track width. All outlines run clockwise with x to the right and y up; a
 * new edge has to follow the same sense.
 */
#include "geometry/ShapeFactory2D.h"

#include "geometry/LevelEditorConfig.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

namespace {

constexpr float H = LevelEditorConfig::terrainHeight;
constexpr float M = LevelEditorConfig::terrainMargin;

Edge2D MakeEdge(const char* tag, int subMesh, UVMapping mapping, float scaleU, float scaleV, bool reverseMirroing,
                int virtualCenter) {
    Edge2D edge(tag, subMesh, mapping, scaleU, scaleV, virtualCenter);
    edge.reverseMirroing = reverseMirroing;
    return edge;
}

// Needs at least one point, because front() below is undefined on an empty edge. The 180 degree
// start puts the first point at the bottom: four points give (0, -0.5), (-0.5, 0), (0, 0.5), (0.5,
// 0), then the first again.
void AddRing(Edge2D& edge, int pointsCount) {
    for (int i = 0; i < pointsCount; ++i) {
        const float a = (360.0f * static_cast<float>(i) / static_cast<float>(pointsCount) + 180.0f) * 0.017453292f;
        const float x = 0.5f * std::sin(a);
        const float y = 0.5f * std::cos(a);
        edge.AddPoint(x, y, 0.0f, 0.0f, x, y, 0.0f, 0.0f);
    }
    // Copying the first point, rather than computing it at 360 degrees, closes the ring without a
    // rounding gap.
    edge.AddPoint(edge.points.front());
}

} // namespace

Slice2D ShapeFactory2D::GetTerrainMesh() {
    Slice2D slice;
    slice.subMeshCount = 4;

    // Edges that meet at a corner each have their own point there, so that wall and margin keep
    // separate normals.
    Edge2D left = MakeEdge("", 0, UVMapping::LengthwiseCenter, 0.825f, 0.825f, true, -1);
    left.AddPoint(-1, 0, 0, -H, -1, 0, 0, 0);
    left.AddPoint(-1, 0, 0, 0, -1, 0, 0, 0);
    Edge2D right = MakeEdge("", 0, UVMapping::LengthwiseCenter, -0.825f, 0.825f, true, -1);
    right.AddPoint(1, 0, 0, 0, 1, 0, 0, 0);
    right.AddPoint(1, 0, 0, -H, 1, 0, 0, 0);
    Edge2D marginLeft = MakeEdge("margin left", 1, UVMapping::LengthwiseCenter, 2.475f, 2.475f, true, -1);
    marginLeft.AddPoint(-1, 0, 0, 0, 0, 1, 0, 0);
    marginLeft.AddPoint(-1, 0, M, 0, 0, 1, 0, 0);
    Edge2D marginRight = MakeEdge("margin right", 1, UVMapping::LengthwiseCenter, -2.475f, 2.475f, true, -1);
    marginRight.AddPoint(1, 0, -M, 0, 0, 1, 0, 0);
    marginRight.AddPoint(1, 0, 0, 0, 0, 1, 0, 0);
    // The top starts and ends M inside the walls, exactly where the margins stop; change both
    // together or a gap opens. Point 1 is the virtual centre, so the inserted zero point must stay
    // second.
    Edge2D top = MakeEdge("top", 2, UVMapping::VirtualCentered, 0.25f, 0.25f, false, 1);
    top.AddPoint(-1, 0, M, 0, 0, 1, 0, 0);
    top.AddPoint(Point2D::Zero());
    top.AddPoint(1, 0, -M, 0, 0, 1, 0, 0);
    Edge2D bottom = MakeEdge("bottom", 3, UVMapping::VirtualCentered, 0.25f, 0.25f, false, 1);
    bottom.AddPoint(1, 0, 0, -H, 0, -1, 0, 0);
    bottom.AddPoint(0, 0, 0, -H, 0, -1, 0, 0);
    bottom.AddPoint(-1, 0, 0, -H, 0, -1, 0, 0);

    slice.edges = {left, right, marginLeft, marginRight, top, bottom};
    return slice;
}

Slice2D ShapeFactory2D::GetTerrainCollider() {
    Slice2D slice;
    slice.subMeshCount = 1;
    // The loop lists its four corners once, without repeating the first as the pipe ring does.
    Edge2D loop("loop", 0, UVMapping::None, 1, 1, -1);
    loop.AddPoint(-1, 0, 0, 0, -1, 1, 0, 0);
    loop.AddPoint(1, 0, 0, 0, 1, 1, 0, 0);
    loop.AddPoint(1, 0, 0, -H, 1, -1, 0, 0);
    loop.AddPoint(-1, 0, 0, -H, -1, -1, 0, 0);
    slice.edges = {loop};
    return slice;
}

Slice2D ShapeFactory2D::GetPipeMesh(int pointsCount) {
    Slice2D slice;
    slice.subMeshCount = 1;
    Edge2D ring("", 0, UVMapping::LengthwiseCenter, 0.99f, 0.99f, -1);
    // A count of zero or less becomes 1, which yields two coinciding points instead of an empty
    // edge.
    AddRing(ring, std::max(pointsCount, 1));
    slice.edges = {ring};
    return slice;
}

Slice2D ShapeFactory2D::GetPipeCollider(int pointsCount) {
    Slice2D slice;
    slice.subMeshCount = 1;
    Edge2D ring("loop", 0, UVMapping::None, 1, 1, -1);
    AddRing(ring, std::max(pointsCount, 1));
    slice.edges = {ring};
    return slice;
}

} // namespace Vexa
