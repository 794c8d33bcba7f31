#pragma once
// The path of the path movers (moving platform, skinable slider and spike). Their segments are chained end to
// start and sampled into nodes in the item's space; the editor reads a node at a phase for previews and surface
// points, and the bake hands the run-time mover one world pose per node. The items keep the segments and nodes
// as their own stored fields; these steps work on them.

#include "geometry/Backbone.h"
#include "geometry/BackboneNode.h"

#include "core/OrientedPoint.h"

#include "engine/math/Quaternion.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace Vexa {

/// Sampling, reading and baking of a path mover's chained segments (no instances).
class PathMoverPath {
public:
    PathMoverPath() = delete;

    /// Resamples every segment at nodeRezolution (metres) into nodes, each segment starting where the previous one
    /// ends; the joint is kept once, from the later segment, and nodeSegments receives each node's segment index.
    /// Segments are re-measured first (their stored fields may have been edited). Returns the index of the first
    /// invalid segment, leaving nodes and nodeSegments as they were, or -1 when all are valid.
    static int Sample(std::vector<Backbone>& segments, float nodeRezolution, std::vector<BackboneNode>& nodes,
                      std::vector<int32_t>& nodeSegments);
    /// The node at phase t, interpolated between the two nearest nodes; t below 0 (or NaN) gives the first node, t
    /// from 1 the last, and no nodes the zero node.
    static BackboneNode NodeAt(const std::vector<BackboneNode>& nodes, float t);
    /// One world pose per node for the run-time mover: positions through the frame (the item's generated object),
    /// rotations the frame's times the node's times startRotation when following the path, else the frame's times
    /// startRotation.
    static std::vector<OrientedPoint> WorldPoses(const std::vector<BackboneNode>& nodes, const engine::Transform& frame,
                                                 bool followPathRotation, engine::Quaternion startRotation);
};

} // namespace Vexa
