#pragma once
// Enumerations of the mesh kit that authored items store: how a strip's texture coordinates run and how its
// cells are cut into triangles. Values are stored in level data and never renumbered.

#include "engine/serial/FieldList.h"

#include <cstdint>

namespace Vexa {

/// How u and v are computed along a strip.
enum class UVMapping : int32_t {
    None = 0,               ///< u = v = 0.5.
    Tiled = 1,              ///< u = 0.5, v by arc length.
    LengthwiseStreched = 2, ///< u from 0 to 1 across the edge, v by arc length over the edge's length.
    LengthwiseLeft = 3,     ///< u by distance from the edge's first point.
    LengthwiseRight = 4,    ///< u by distance from the edge's last point.
    LengthwiseCenter = 5,   ///< u by distance from the edge's middle, 0.5 there.
    VirtualCentered = 6,    ///< u by distance from the edge's virtual centre, continuing a sideways offset.
    FixedU = 7              ///< u from each point's fixed coordinate.
};

/// How a strip cell is cut into triangles.
enum class Triangulation : int32_t {
    None = 0,   ///< Two triangles per cell, no subdivision across.
    ZigZag = 1, ///< Cells cut into pieces no wider than the width resolution, each split along one diagonal.
    XCross = 2  ///< Pieces as ZigZag, each split into four triangles around an added centre vertex.
};

/// Statistics of a generated mesh, shown in the editor and checked by tests.
struct MeshStats {
    int vertices = 0;  ///< Vertex count.
    int triangles = 0; ///< Index entries over all sub-meshes (three per triangle).

    bool operator==(const MeshStats&) const = default;

    static engine::FieldList<MeshStats> Fields() {
        return engine::FieldList<MeshStats>("MeshStats")
            .Add("vertices", &MeshStats::vertices)
            .Add("triangles", &MeshStats::triangles);
    }
};

} // namespace Vexa
