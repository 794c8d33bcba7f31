#pragma once
// What a strip piece (terrain, edge, link, pipe) needs to know about the piece it hangs on to continue that
// piece's surface and texture. The anchoring of items works it out: a piece connects when its anchor parent is of
// the same family, its pivot surface is its start or its end, and the two surfaces meet (the connect displacement
// has |y| and |z| below 0.1 m, a sideways shift only).

#include "geometry/Slice3D.h"

#include "engine/math/Vector3.h"

#include <cmath>
#include <memory>

namespace Vexa {

/// Inputs of a render-mesh generation taken from the anchoring.
struct StripConnection {
    /// The three connection conditions hold.
    bool connected = false;
    /// The parent's end slice at the anchor surface (may be null even when connected).
    std::shared_ptr<const Slice3D> connectSlice;
    /// The piece hangs on its parent's start: the parent's texture direction is reversed.
    bool inverseConnect = false;
    /// x of the cumulated connect displacement along the chain, metres.
    float cumulatedDisplacementX = 0.0f;
    /// The item's pivot surface (1: hung by its end, so the texture runs from the end backwards).
    int pivotSurfaceIndex = 0;

    /// True when the surfaces meet: the displacement is at most a sideways shift.
    static bool SurfacesMeet(engine::Vector3 connectDisplacement) {
        return std::fabs(connectDisplacement.y) < 0.1f && std::fabs(connectDisplacement.z) < 0.1f;
    }
};

} // namespace Vexa
