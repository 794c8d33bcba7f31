/*
 * Turns a surface index and a relative position into a pose on a path piece. GetSurfacePoint fills
 * the caller's node list if it is empty, then passes the two ends to GetRectangleSurfacePoint and
 * the top to GetTopSurfacePoint. Both routes subtract GetBackboneCenterDisplacement to get from
 * the path to the piece's middle.
 */
#include "geometry/PathSurfaces.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace Vexa {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

Vector3 PathSurfaces::GetBackboneCenterDisplacement(const BackboneNode& node, DromelX::HorizontalAlign align) {
    switch (align) {
    case DromelX::HorizontalAlign::Right:
        return {node.width / 2.0f, 0.0f, 0.0f};
    case DromelX::HorizontalAlign::Left:
        return {-node.width / 2.0f, 0.0f, 0.0f};
    default:
        return Vector3::Zero();
    }
}

OrientedPoint PathSurfaces::GetRectangleSurfacePoint(Vector2 relativePosition, const OrientedPoint& center, float width,
                                                     float height) {
    // The position is not clamped, so values outside 0 to 1 land beyond the rectangle. With width
    // 4, u = 0 gives x = -2 and u = 0.5 the centre.
    const Vector3 local((relativePosition.x - 0.5f) * width, (relativePosition.y - 0.5f) * height, 0.0f);
    return OrientedPoint(center.TransformPoint(local), center.rotation);
}

OrientedPoint PathSurfaces::GetTopSurfacePoint(const std::vector<BackboneNode>& nodes, DromelX::HorizontalAlign align,
                                               Vector2 relativePosition) {
    if (nodes.empty()) {
        return OrientedPoint::zero();
    }
    const float t = engine::Mathf::Clamp01(relativePosition.y);
    BackboneNode node = nodes.front();
    // Takes the first segment whose end reaches t, which needs nodes in ascending t. With nodes at
    // 0, 0.5 and 1, t = 0.75 stops at i = 2 and blends halfway. A single node is used as it
    // stands.
    for (size_t i = 1; i < nodes.size(); ++i) {
        if (t <= nodes[i].t) {
            // The span is zero when the first two nodes share a t; the check below then avoids
            // dividing by zero.
            const float span = nodes[i].t - nodes[i - 1].t;
            node = BackboneNode::Lerp(nodes[i - 1], nodes[i], span > 0.0f ? (t - nodes[i - 1].t) / span : 0.0f);
            break;
        }
    }
    const float w = node.width;
    const Vector3 c = GetBackboneCenterDisplacement(node, align);
    // With width 4 and Right alignment c.x is 2, so u = 0 gives x = -4 and u = 1 gives 0, on the
    // path itself.
    const Vector3 position = node.TransformPoint(Vector3(relativePosition.x * w - w / 2.0f - c.x, -c.y, -c.z));
    return OrientedPoint(position, node.rotation * Quaternion::Euler(90.0f, 0.0f, 0.0f));
}

OrientedPoint PathSurfaces::GetSurfacePoint(std::vector<BackboneNode>& colliderNodes, std::optional<Backbone>& backbone,
                                            float colliderLengthRezolution, DromelX::HorizontalAlign align,
                                            bool endsHaveWidth, int surfaceIndex, Vector2 relativePosition,
                                            const std::string& logPrefix, const std::string& itemName) {
    // Nodes already in the list are used as they are, without consulting the backbone, so a caller
    // that wants fresh samples must empty the list first.
    if (colliderNodes.empty()) {
        if (backbone && backbone->IsValid()) {
            colliderNodes = backbone->GetNodes(colliderLengthRezolution, -1.0f, -1.0f);
        } else {
            engine::Log::Warning(logPrefix, "Backbone not valid and no previous valid state found for '", itemName,
                                 "'. Returning Zero ... ");
            if (backbone) {
                backbone->SetDirty();
            }
            return OrientedPoint::zero();
        }
    }
    if (surfaceIndex == 0 || surfaceIndex == 1) {
        const BackboneNode& node = surfaceIndex == 0 ? colliderNodes.front() : colliderNodes.back();
        Quaternion rotation = node.rotation;
        if (surfaceIndex == 1) {
            // The half turn also mirrors u: at the end of a centred piece of width 4, u = 0 lies
            // at x = +2 in the node's frame.
            rotation = rotation * Quaternion::AngleAxis(180.0f, Vector3::Up());
        }
        const OrientedPoint centre(node.TransformPoint(-GetBackboneCenterDisplacement(node, align)), rotation);
        return GetRectangleSurfacePoint(relativePosition, centre, endsHaveWidth ? node.width : 0.0f, 0.0f);
    }
    if (surfaceIndex == 2) {
        return GetTopSurfacePoint(colliderNodes, align, relativePosition);
    }
    return OrientedPoint::zero();
}

} // namespace Vexa
