/*
 * Turns a chain of separately sampled segments into one list of nodes, reads that list at a phase,
 * and converts it to world poses. Sample fills two parallel lists; NodeAt and WorldPoses take the
 * nodes as they stand, so an edited segment shows up after the next Sample. No state is kept
 * between calls.
 */
#include "obstacles/PathMoverPath.h"

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;

int PathMoverPath::Sample(std::vector<Backbone>& segments, float nodeRezolution, std::vector<BackboneNode>& nodes,
                          std::vector<int32_t>& nodeSegments) {
    for (size_t k = 0; k < segments.size(); ++k) {
        segments[k].SetDirty();
        if (!segments[k].IsValid()) {
            return static_cast<int>(k);
        }
    }
    // Cleared after the validity pass, so a rejected path keeps its previous nodes.
    nodes.clear();
    nodeSegments.clear();
    OrientedPoint pose = OrientedPoint::zero();
    for (size_t s = 0; s < segments.size(); ++s) {
        std::vector<BackboneNode> sampled = segments[s].GetNodes(nodeRezolution, -1.0f, -1.0f);
        const bool lastSegment = s + 1 == segments.size();
        for (size_t i = 0; i < sampled.size(); ++i) {
            BackboneNode& node = sampled[i];
            // pose is the end of the previous segment, itself already moved into the item's space,
            // so offsets and turns add up along the chain.
            node.position = pose.TransformPoint(node.position);
            node.rotation = pose.rotation * node.rotation;
            if (lastSegment || i + 1 < sampled.size()) {
                nodes.push_back(node);
                nodeSegments.push_back(static_cast<int32_t>(s));
            }
        }
        if (!sampled.empty()) {
            pose = OrientedPoint(sampled.back().position, sampled.back().rotation);
        }
    }
    return -1;
}

BackboneNode PathMoverPath::NodeAt(const std::vector<BackboneNode>& nodes, float t) {
    const int n = static_cast<int>(nodes.size());
    if (n == 0) {
        return BackboneNode(0.0f, 0.0f, 0.0f, Vector3::Zero(), Quaternion::Identity(), 0.0f);
    }
    if (!(t > 0.0f)) {
        t = 0.0f;
    }
    if (t >= 1.0f || n == 1) {
        return nodes[t >= 1.0f ? n - 1 : 0];
    }
    const float a = static_cast<float>(n - 1) * t;
    // With 5 nodes, t = 0.6 gives a = 2.4 and blends nodes 2 and 3 by 0.4. The min keeps i + 1 in
    // range if rounding brings a up to n - 1.
    const int i = std::min(static_cast<int>(std::floor(a)), n - 2);
    return BackboneNode::Lerp(nodes[i], nodes[i + 1], a - static_cast<float>(i));
}

std::vector<OrientedPoint> PathMoverPath::WorldPoses(const std::vector<BackboneNode>& nodes,
                                                     const engine::Transform& frame, bool followPathRotation,
                                                     Quaternion startRotation) {
    std::vector<OrientedPoint> poses;
    poses.reserve(nodes.size());
    const Quaternion frameRotation = frame.GetRotation();
    for (const BackboneNode& node : nodes) {
        // startRotation sits on the right, so it acts first, in the node's own frame.
        const Quaternion local = followPathRotation ? node.rotation * startRotation : startRotation;
        poses.emplace_back(frame.TransformPoint(node.position), frameRotation * local);
    }
    return poses;
}

} // namespace Vexa
