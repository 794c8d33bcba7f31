#pragma once
// A curve of cubic Bezier segments for test scenes: its points, each with a handle before and after it, lie in the
// object's local space; the curve passes through every point and leaves and enters each along its handles.
// Positions are asked by fraction of the length along the curve (0 the first point, 1 the last), so equal steps of
// fraction are equal steps of distance. Lengths and fractions come from a table of straight pieces, `resolution`
// (or the asked sampling) pieces per segment, built on first use and kept until the curve is marked changed.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Vexa {

/// A curve of cubic Bezier segments through its points.
class BezierCurve : public engine::Behaviour {
public:
    /// One point of the curve; the handles are offsets from the point, local space.
    struct Point {
        engine::Vector3 position;
        engine::Vector3 handleIn;  ///< Towards the previous point.
        engine::Vector3 handleOut; ///< Towards the next point.
    };

    std::vector<Point> points;
    /// Joins the last point back to the first.
    bool closed = false;
    /// Straight pieces per segment for the length and for positions asked without a sampling of their own.
    int resolution = 30;

    /// Forgets the tables; call after changing the points or moving the object.
    void SetDirty();
    /// World length of the curve at `resolution`; 0 with fewer than two points.
    float Length();
    /// World position at a fraction of the length (clamped to 0..1), measured with `sampling` pieces per segment.
    engine::Vector3 GetPointAt(float fraction, int sampling);
    /// GetPointAt at `resolution`.
    engine::Vector3 GetPointAt(float fraction) { return GetPointAt(fraction, resolution); }
    /// Point of one cubic segment at parameter t (0..1): start, its out handle's end, the end's in handle's end, end.
    static engine::Vector3 CubicPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                      float t);

private:
    /// World points of the pieces and the distance along the curve at each.
    struct Table {
        int sampling = 0;
        std::vector<engine::Vector3> positions;
        std::vector<float> distances;
    };
    const Table& TableFor(int sampling);
    int SegmentCount() const;

    /// A few tables by sampling (a test scene asks at two or three); cleared by SetDirty.
    std::vector<Table> tables;
};

} // namespace Vexa
