#pragma once
// A path sampled into points at a fixed spacing, with a ground flag per point. Level camera paths are turned into
// these when a level is baked; the chase camera, the opponents' steering and the races look up the nearest point
// and the local direction of travel. A plain value; no behaviour over time.
#include "engine/math/Vector3.h"
#include "engine/serial/FieldListFwd.h"

#include <vector>
#include <cstdint>

namespace Vexa {

/// Sampled positions in travel order with their ground flags.
class PointsPath {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<PointsPath> Fields();
    /// Positions in the builder's space, metres.
    std::vector<engine::Vector3> points;
    /// Per point: ground was found under it when the path was built (same length as points).
    std::vector<uint8_t> isOnGround;
    /// Length of the path, metres.
    float length = 0.0f;
    /// Spacing of the points, metres.
    float pointsStep = 0.0f;
    /// Search radius of the nearest-point query, metres.
    float calculationRadius = 50.0f;

    /// Index of the nearest point within calculationRadius found by the strided search, or -1.
    int GetClosestPointIndex(engine::Vector3 position) const;
    /// Index of the lowest point (first on ties), -1 when empty.
    int GetLowestPointIndex() const;
    /// Index of the point with the largest z (first on ties), -1 when empty.
    int GetFurthestOnZPointIndex() const;
    /// Unit direction of travel at a point, blended towards the neighbouring segment on the position's side.
    engine::Vector3 GetDirection(int pointIndex, engine::Vector3 position) const;
    /// GetDirection at pointIndex + indexOffset clamped into the path.
    engine::Vector3 GetDirection(int pointIndex, engine::Vector3 position, int indexOffset) const;
    /// Squared distance from a point of the path, square metres.
    float GetSqrDistance(int pointIndex, engine::Vector3 position) const;
};

} // namespace Vexa
