/*
 * Appends the faces of an outlined slab to an EditableMesh: top, margin band, walls and fan-closed
 * surfaces. Each face builder adds its own vertices, so faces that meet at an outline can have
 * different normals and texture coordinates there. No state is kept between calls. Triangle
 * corners are ordered clockwise as seen from the visible side, and the outlines must keep their
 * walking direction for this to hold.
 */
#include "geometry/OutlineFaces.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Vexa::outlinefaces {

using engine::Vector2;
using engine::Vector3;

int Steps(float cornerRezolution) {
    // Halves round away from zero, so 2.5 gives 3; 0.4 rounds to 0 and is raised to 1, as are
    // negative values.
    return std::max(1, static_cast<int>(std::lround(cornerRezolution)));
}

Vector3 TransformPoint2DNormal(const Point2D& point2D) {
    // The drawing's y axis becomes z in the ground plane.
    return {point2D.normal2D.x, 0.0f, point2D.normal2D.y};
}

void TopCollider(EditableMesh& editMesh, const Outline& outer) {
    // front() and back() below need at least one point.
    if (outer.points.empty()) {
        return;
    }
    PairingFan(editMesh, outer.points, 0.0f, true,
               UVsAlong(outer.points.front(), outer.points.back(), outer.points, 1.0f), SUBMESH_BOTTOM);
}

std::vector<Vector2> UVsAlong(Vector3 first, Vector3 last, const std::vector<Vector3>& points, float uvScale) {
    // CalculateUV reads its two neighbours from a mesh: a scratch one holds them.
    EditableMesh scratch(1);
    // The two ends fix the texture's origin, direction and scale: with the ends 4 m apart and
    // uvScale 0.25, the second one gets u = 1.
    const int32_t a = scratch.AddVertex(first, Vector3::Up(), Vector2(0.0f, 0.0f));
    const int32_t b = scratch.AddVertex(last, Vector3::Up(), Vector2(Vector3::Distance(first, last) * uvScale, 0.0f));
    std::vector<Vector2> uvs;
    uvs.reserve(points.size());
    for (const Vector3& point : points) {
        uvs.push_back(scratch.CalculateUV(point, a, b, uvScale));
    }
    return uvs;
}

void Top(EditableMesh& editMesh, const Outline& inner, const std::vector<Vector3>& centres,
         const std::vector<TopTriangle>& triangles, float uvScale, int submesh) {
    if (inner.points.empty()) {
        return;
    }
    // The order matters, because the triangles index this combined list: with 5 outline points,
    // index 5 is the first centre.
    std::vector<Vector3> points = inner.points;
    points.insert(points.end(), centres.begin(), centres.end());
    const Vector3 first = inner.points.front();
    const Vector3 last = inner.points.back();
    std::vector<Vector2> uvs = UVsAlong(first, last, points, uvScale);
    // Sets the joint's two corners to their exact coordinates instead of the calculated ones. With
    // a single point both writes hit the same entry and agree on (0, 0).
    uvs.front() = Vector2(0.0f, 0.0f);
    uvs[inner.points.size() - 1] = Vector2(Vector3::Distance(first, last) * uvScale, 0.0f);
    // Must be read before the vertices are added, since it turns local indices into mesh indices:
    // with base 10, triangle (0, 1, 5) becomes (10, 11, 15).
    const int32_t base = editMesh.nextVertexIndex();
    for (size_t i = 0; i < points.size(); ++i) {
        editMesh.AddVertex(points[i], Vector3::Up(), uvs[i]);
    }
    for (const TopTriangle& t : triangles) {
        editMesh.AddTriangle(base + t[0], base + t[1], base + t[2], submesh);
    }
}

void Margin(EditableMesh& editMesh, const Outline& outer, const Outline& inner, float margin, int openSegment,
            int submesh) {
    // Points are paired by index; surplus points of the longer outline are ignored.
    const size_t count = std::min(outer.points.size(), inner.points.size());
    float v = 0.0f;
    int32_t previousOuter = -1;
    int32_t previousInner = -1;
    for (size_t i = 0; i < count; ++i) {
        const Vector3 middle = (outer.points[i] + inner.points[i]) * 0.5f;
        if (i > 0) {
            const Vector3 previousMiddle = (outer.points[i - 1] + inner.points[i - 1]) * 0.5f;
            // Measuring along the middle gives both points of a pair the same v, although the
            // outer line is longer round a corner. With margin 0.5, a 1 m step adds 2. The margin
            // must not be zero.
            v += Vector3::Distance(previousMiddle, middle) / margin;
        }
        const int32_t o = editMesh.AddVertex(outer.points[i], Vector3::Up(), Vector2(0.0f, v));
        const int32_t n = editMesh.AddVertex(inner.points[i], Vector3::Up(), Vector2(1.0f, v));
        // The outer line lies left of the clockwise walk, the inner one right of it.
        if (i > 0 && static_cast<int>(i) != openSegment) {
            editMesh.AddTriangle(previousOuter, o, n, submesh);
            editMesh.AddTriangle(previousOuter, n, previousInner, submesh);
        }
        previousOuter = o;
        previousInner = n;
    }
}

void Side(EditableMesh& editMesh, const Outline& outer, float height, int openSegment, int submesh) {
    float v = 0.0f;
    int32_t previousTop = -1;
    int32_t previousBottom = -1;
    for (size_t i = 0; i < outer.points.size(); ++i) {
        const Vector3 top = outer.points[i];
        if (i > 0) {
            v += Vector3::Distance(outer.points[i - 1], top) / height;
        }
        // A point without a matching normal gets a zero one instead of a read past the end of the
        // list.
        const Vector3 normal = i < outer.normals.size() ? outer.normals[i] : Vector3::Zero();
        const int32_t t = editMesh.AddVertex(top, normal, Vector2(0.0f, v));
        const int32_t b = editMesh.AddVertex(top - Vector3(0.0f, height, 0.0f), normal, Vector2(1.0f, v));
        // Seen from outside, the later point of the walk is on the left.
        if (i > 0 && static_cast<int>(i) != openSegment) {
            // The quad is split along the diagonal from the later top point to the earlier bottom
            // point, and both halves face outwards.
            editMesh.AddTriangle(t, previousTop, previousBottom, submesh);
            editMesh.AddTriangle(t, previousBottom, b, submesh);
        }
        previousTop = t;
        previousBottom = b;
    }
}

void PairingFan(EditableMesh& editMesh, const std::vector<Vector3>& points, float y, bool up,
                const std::vector<Vector2>& uvs, int submesh) {
    const int32_t base = editMesh.nextVertexIndex();
    const Vector3 normal = up ? Vector3::Up() : Vector3::Down();
    for (size_t i = 0; i < points.size(); ++i) {
        // The points' own y is replaced by the given height, and points beyond the end of uvs get
        // a default coordinate.
        editMesh.AddVertex(Vector3(points[i].x, y, points[i].z), normal, i < uvs.size() ? uvs[i] : Vector2());
    }
    // Walking inwards from both ends; (a, b, c) in the outline's order is clockwise seen from above.
    const auto add = [&](int32_t a, int32_t b, int32_t c) {
        if (up) {
            editMesh.AddTriangle(base + a, base + b, base + c, submesh);
        } else {
            // Swapping the last two corners reverses the winding, so the face is seen from below.
            editMesh.AddTriangle(base + a, base + c, base + b, submesh);
        }
    };
    // Six points give (0,1,5), (1,4,5), (1,2,4) and (2,3,4), two triangles fewer than points. With
    // fewer than three points the loop does not run; an empty list starts with right at -1.
    int32_t left = 0;
    int32_t right = static_cast<int32_t>(points.size()) - 1;
    while (right - left > 1) {
        add(left, left + 1, right);
        ++left;
        // The first triangle has already moved left. With three points the ends are now
        // neighbours, and a second triangle would use one point twice.
        if (right - left > 1) {
            add(left, right - 1, right);
            --right;
        }
    }
}

} // namespace Vexa::outlinefaces
