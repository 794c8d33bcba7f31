#pragma once
// Strip building shared by the terrain edge and link generators, whose outlines are made of quarter-circle
// corners seen from above. A piece is described by its outline rows on the right-hand side (x >= 0); the left
// side mirrors them. From the rows come the six strips of the terrain shape (walls, margins, top, bottom) and the
// collider's loop strip. Used by GeneratorTerrainEdge and GeneratorTerrainLink only.

#include "geometry/Slice2D.h"
#include "geometry/Slice3D.h"

#include "engine/math/Vector3.h"

#include <vector>

namespace Vexa::corners {

/// One outline row of the right-hand side.
struct OutlineRow {
    float x = 0.0f;             ///< Distance of the outline point from the centre line, metres.
    float z = 0.0f;             ///< Along the piece, metres.
    engine::Vector3 normal;     ///< Outward normal of the right-hand outline point (zero when undefined).
    float sideForward = 0.0f;   ///< Wall and margin advancement from the previous row, metres.
    float sideBackwards = 0.0f; ///< Wall and margin advancement to the next row, metres.
    bool cornerStart = false;   ///< First row of a corner: top and bottom advance 0 from the previous row.
    bool cornerEnd = false;     ///< Last row of a corner: top and bottom advance 0 to the next row.
};

/// An extra row of the walls and margins that closes the front face at the centre line (the edge's cap).
struct CentreRow {
    float z = 0.0f;           ///< Metres.
    float sideForward = 0.0f; ///< Metres.
};

/// The corner angles i * (90 / n) degrees for i = 0 .. n.
std::vector<float> Angles(int cornerRezolution);
/// v / |v|, or zero when |v| is at most 0.00001.
engine::Vector3 SafeNormal(engine::Vector3 v);

/// Wall strip of side xSign (-1 left, +1 right).
Strip SideStrip(const Edge2D& edge2D, float xSign, const std::vector<OutlineRow>& rows, const CentreRow* centre);
/// Margin strip of side xSign.
Strip TopSideStrip(const Edge2D& edge2D, float xSign, const std::vector<OutlineRow>& rows, const CentreRow* centre);
/// Top between the inner margin lines.
Strip TopStrip(const Edge2D& edge2D, const std::vector<OutlineRow>& rows);
/// Underside between the outline points.
Strip BottomStrip(const Edge2D& edge2D, const std::vector<OutlineRow>& rows);
/// Collider rows of four points (bottom left, top left, top right, bottom right).
Strip ColliderStrip(const Edge2D& edge2D, const std::vector<OutlineRow>& rows);

} // namespace Vexa::corners
