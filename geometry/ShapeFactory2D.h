#pragma once
// The four cross-sections the level editor extrudes along paths: the terrain block as rendered and as collider,
// and the pipe ring as rendered and as collider. Each call returns a new Slice2D the caller may change. The order
// of the terrain edges is fixed (walls, margins, top, bottom): the edge and link generators read them by index and
// a piece continuing another matches its strips to the parent's by that order.

#include "geometry/Slice2D.h"

namespace Vexa {

/// Static factory of cross-sections.
class ShapeFactory2D {
public:
    /// Terrain block, four sub-meshes: 0 side walls, 1 margins, 2 top, 3 underside; six edges.
    static Slice2D GetTerrainMesh();
    /// Terrain block as a closed "loop" box section without margins, one sub-mesh.
    static Slice2D GetTerrainCollider();
    /// Pipe ring of diameter 1 with pointsCount segments, from the bottom through the left, top and right back
    /// to the bottom (the repeated point carries the texture seam); normals of length 0.5 point outwards.
    static Slice2D GetPipeMesh(int pointsCount);
    /// The pipe ring as a "loop" edge for the collider.
    static Slice2D GetPipeCollider(int pointsCount);
};

} // namespace Vexa
