/*
 * Answers nearest-point, extreme-point and direction queries over a sampled path. The
 * nearest-point search probes the path in coarse strides, then scans the stretch between its
 * outermost hits. The index it returns can go on to the direction and distance queries once the
 * caller has ruled out -1. The queries keep no state between calls.
 */
#include "level/PointsPath.h"

#include "level/LevelFieldKit.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Vector3;

int PointsPath::GetClosestPointIndex(Vector3 position) const {
    const int n = static_cast<int>(points.size());
    if (n == 0) {
        return -1;
    }
    const float r = calculationRadius;
    const float rSqr = r * r;
    // The coarse stride: half the radius in points, rounded half to even, at least 1.
    int stride = 1;
    // With a radius of 50 and a spacing of 1 the stride is 25. A spacing of zero or less skips the
    // division and probes every point.
    if (pointsStep > 0.0f) {
        stride = std::max(1, engine::Mathf::RoundHalfToEvenToInt(r * 0.5f / pointsStep));
    }
    int first = n - 1;
    int last = 0;
    const auto test = [&](int i) {
        if ((points[i] - position).SqrMagnitude() < rSqr) {
            first = std::min(first, i);
            last = std::max(last, i);
        }
    };
    for (int i = 0; i < n; i += stride) {
        test(i);
    }
    // The strides can miss the end: 60 points at stride 25 probe 0, 25 and 50, and without this
    // probe 51 to 59 would never be scanned.
    test(n - 1);
    if (first > last) {
        return -1;
    }
    int best = first;
    float bestDistance = (points[first] - position).SqrMagnitude();
    for (int i = first + 1; i <= last; ++i) {
        const float d = (points[i] - position).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

int PointsPath::GetLowestPointIndex() const {
    int best = -1;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        // The best < 0 test must come first, as it keeps points[-1] from being read.
        if (best < 0 || points[i].y < points[best].y) {
            best = i;
        }
    }
    return best;
}

int PointsPath::GetFurthestOnZPointIndex() const {
    int best = -1;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        if (best < 0 || points[i].z > points[best].z) {
            best = i;
        }
    }
    return best;
}

// Needs a valid index and at least two points, since the end cases read a neighbour too.
Vector3 PointsPath::GetDirection(int i, Vector3 position) const {
    const int n = static_cast<int>(points.size());
    const std::vector<Vector3>& p = points;
    Vector3 direction;
    if (i >= 2 && i < n - 2) {
        const float dNext = (p[i + 1] - position).Magnitude();
        const float dPrev = (p[i - 1] - position).Magnitude();
        const float dCur = (p[i] - position).Magnitude();
        Vector3 neighbour;
        float w = 0.0f;
        // With points 1 apart and the position 0.25 past p[i], the distances are 0.75, 1.25 and
        // 0.25, so w = 1 - 0.5 / 1.0 = 0.5. It grows from 0 on the point to 1 halfway to the
        // neighbour.
        if (dNext < dPrev) {
            neighbour = p[i + 2] - p[i + 1];
            w = 1.0f - (dNext - dCur) / (dPrev - dCur);
        } else {
            neighbour = p[i] - p[i - 1];
            w = 1.0f - (dPrev - dCur) / (dNext - dCur);
        }
        if (!std::isfinite(w)) {
            w = 0.0f; // equidistant neighbours on the point itself: no blend
        }
        direction = (p[i + 1] - p[i]) + neighbour * w;
    } else if (i >= n - 1) {
        direction = p[i] - p[i - 1];
    } else {
        direction = p[i + 1] - p[i];
    }
    const float length = direction.Magnitude();
    // Coinciding points have no direction, so they give zero instead of a division by almost
    // nothing.
    return length > 0.00001f ? direction / length : Vector3::Zero();
}

Vector3 PointsPath::GetDirection(int pointIndex, Vector3 position, int indexOffset) const {
    const int n = static_cast<int>(points.size());
    return GetDirection(std::clamp(pointIndex + indexOffset, 0, n - 1), position);
}

float PointsPath::GetSqrDistance(int pointIndex, Vector3 position) const {
    return (points[pointIndex] - position).SqrMagnitude();
}

// --- Stored fields ---

engine::FieldList<PointsPath> PointsPath::Fields() {
    return engine::FieldList<PointsPath>("PointsPath")
        .Add("points", &PointsPath::points)
        .Add("isOnGround", &PointsPath::isOnGround)
        .Add("length", &PointsPath::length)
        .Add("pointsStep", &PointsPath::pointsStep)
        .Add("calculationRadius", &PointsPath::calculationRadius);
}

} // namespace Vexa
