#pragma once
// The two steps every extrusion generator applies to each strip (one Edge3D per path node, all made from the same
// cross-section edge): CalculateStripUVs gives every point its texture coordinates, continuing a parent item's
// texture when the strip hangs on one, and AddStripToMesh turns the strip into vertices and triangles, cutting
// each cell across into pieces no wider than a width resolution. Each strip gets its own vertices.

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"
#include "geometry/Slice3D.h"

namespace Vexa {

/// Strip texturing and triangulation shared by the generators.
class GeneratorCommon {
public:
    /// Writes uv of every point and textureDirection of every row. connectEdge is the parent end slice's edge of
    /// the same index or null; advanceForward false textures from the last row backwards; inverseConnect reverses
    /// the parent's direction; connectDisplacement (metres) shifts VirtualCentered u sideways.
    static void CalculateStripUVs(Strip& strip, const Edge2D& edge2D, const Edge3D* connectEdge, bool advanceForward,
                                  bool inverseConnect, float connectDisplacement);
    /// Adds the strip's rows as vertices (a "loop" row closes back to its first point) and its cells as triangles
    /// in each row's sub-mesh; rezolution is the width resolution in metres (unused with Triangulation::None).
    static void AddStripToMesh(EditableMesh& editMesh, const Strip& strip, Triangulation triangulation,
                               float rezolution);
    /// Pieces one cell is cut into: ceil(width / rezolution rounded at 5 decimals), at most 100, at least 1.
    static int PieceCount(float width, float rezolution);

    /// The most pieces one cell is cut into.
    static constexpr int MAX_PIECES = 100;
};

} // namespace Vexa
