#pragma once
// The piece that joins two terrain widths. Seen from above its outline starts at widthIn, turns inwards through a
// convex quarter circle on each side, runs straight across a forward-facing step and turns into widthOut through a
// concave quarter circle; it is 2 * cornerRadius long, with the terrain's cross-section and an open section at
// both ends (so it continues the piece it hangs on and hands its far end to the next). Frame: origin at the middle
// of the top edge of the input end, x to the right, y up, z towards the output end at z = 2 * cornerRadius.
//
// Static settings, reset and set before every generation, main thread only. The outline is consistent when
// widthIn - widthOut is at least 4 * cornerRadius; for a smaller difference the step runs backwards and its
// texture advances by its true length. A corner resolution below 1 is taken as 1.

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"
#include "geometry/Slice2D.h"
#include "geometry/Slice3D.h"

#include <memory>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Terrain width-link generator.
class GeneratorTerrainLink {
public:
    static inline float widthIn = 8.0f;         ///< Width at the input end, metres.
    static inline float widthOut = 5.0f;        ///< Width at the output end, metres.
    static inline float cornerRadius = 1.0f;    ///< Radius of the four corners, metres.
    static inline int32_t cornerRezolution = 3; ///< Steps per quarter circle.
    static inline std::shared_ptr<const Slice3D> connectSlice;
    static inline bool stripAdvanceForward = true;
    static inline bool inverseConnect = false;
    static inline float connectDisplacement = 0.0f; ///< Metres.

    /// Restores the reset values.
    static void ResetSettings();
    /// Fills the mesh and returns its statistics; slice0 and slice1 receive the render mesh's sections at the input
    /// and output ends (empty for the collider).
    static MeshStats GenerateMesh(bool isCollider, engine::Mesh& mesh, std::shared_ptr<Slice3D>& slice0,
                                  std::shared_ptr<Slice3D>& slice1);
    static void GenerateRenderer(EditableMesh& editMesh, Slice3D& slice0, Slice3D& slice1);
    /// The collider's loop strip; both ends stay open.
    static void GenerateCollider(EditableMesh& editMesh);
    static Strip GenerateStripSide(const Edge2D& edge2D, float xSign);
    static Strip GenerateStripTopSide(const Edge2D& edge2D, float xSign);
    static Strip GenerateStripTop(const Edge2D& edge2D);
    static Strip GenerateStripBottom(const Edge2D& edge2D);
    static Strip GenerateStripCollider(const Edge2D& edge2D);
};

} // namespace Vexa
