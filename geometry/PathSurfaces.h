#pragma once
// The anchoring surfaces of the path pieces (terrain and pipe): 0 the start of the path, 1 its end (facing back
// along the path), 2 the top. Points are computed in the generated object's space from the nodes the piece keeps
// at its collider length resolution; a point's forward axis is the surface's inward normal.

#include "geometry/Backbone.h"

#include "core/OrientedPoint.h"
#include "core/utils/Utils.h"

#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace Vexa {

/// Surface points shared by the terrain and pipe pieces.
class PathSurfaces {
public:
    /// (w / 2, 0, 0) for Right, (-w / 2, 0, 0) for Left, zero for Center: the offset from the piece's middle to
    /// the path, in the node's frame.
    static engine::Vector3 GetBackboneCenterDisplacement(const BackboneNode& backboneNode,
                                                         DromelX::HorizontalAlign backboneHAlign);
    /// The pose with the centre's rotation at centre.TransformPoint(((u - 0.5) w, (v - 0.5) h, 0)).
    static OrientedPoint GetRectangleSurfacePoint(engine::Vector2 relativePosition, const OrientedPoint& center,
                                                  float width, float height);
    /// The point on the top face: v (clamped) is the path parameter t, u runs from the left edge (0) to the
    /// right edge (1) whatever the alignment; forward points down into the piece, up along the path.
    static OrientedPoint GetTopSurfacePoint(const std::vector<BackboneNode>& nodes,
                                            DromelX::HorizontalAlign backboneHAlign, engine::Vector2 relativePosition);
    /// Surface 0, 1 or 2 (the zero pose for any other index). Samples the nodes when there are none; with no
    /// valid path either, logs "<logPrefix>Backbone not valid and no previous valid state found for '<name>'.
    /// Returning Zero ... " and returns the zero pose. Start and end are as wide as the node when endsHaveWidth
    /// (terrain), single points otherwise (pipe).
    static OrientedPoint GetSurfacePoint(std::vector<BackboneNode>& colliderNodes, std::optional<Backbone>& backbone,
                                         float colliderLengthRezolution, DromelX::HorizontalAlign backboneHAlign,
                                         bool endsHaveWidth, int surfaceIndex, engine::Vector2 relativePosition,
                                         const std::string& logPrefix, const std::string& itemName);
};

} // namespace Vexa
