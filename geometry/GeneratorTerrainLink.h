#pragma once
// The piece that joins two terrain widths. Seen from above its outline starts at widthIn, turns inwards through a
// convex quarter circle on each side, runs straight across a forward-facing step and turns into widthOut through a
// concave quarter circle; it is 2 * cornerRadius long, with the terrain's cross-section and an open section at
// both ends (so it continues the piece it hangs on and hands its far end to the next). Frame: origin at the middle
// of the top edge of the input end, x to the right, y up, z towards the output end at z = 2 * cornerRadius.
//
// A generator is its settings: GenerateMesh is a pure function of them. The outline is consistent when
// widthIn - widthOut is at least 4 * cornerRadius; for a smaller difference the step runs backwards and its
// texture advances by its true length. A corner resolution below 1 is taken as 1.

#include "geometry/EditableMesh.h"
#include "geometry/LevelEditorConfig.h"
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
    /// What one generation makes; the member initialisers are the defaults.
    struct Settings {
        float widthIn = 8.0f;                                        ///< Width at the input end, metres.
        float widthOut = 5.0f;                                       ///< Width at the output end, metres.
        float cornerRadius = LevelEditorConfig::terrainCornerRadius; ///< Radius of the four corners, metres.
        int32_t cornerRezolution = 3;                                ///< Steps per quarter circle.
        std::shared_ptr<const Slice3D> connectSlice;
        bool stripAdvanceForward = true;
        bool inverseConnect = false;
        float connectDisplacement = 0.0f; ///< Metres.
    };

    /// A generator of the mesh the settings describe.
    explicit GeneratorTerrainLink(const Settings& settings) : settings(settings) {}
    /// The settings it generates with.
    const Settings& GetSettings() const { return settings; }

    /// Fills the mesh and returns its statistics; slice0 and slice1 receive the render mesh's sections at the input
    /// and output ends (empty for the collider).
    MeshStats GenerateMesh(bool isCollider, engine::Mesh& mesh, std::shared_ptr<Slice3D>& slice0,
                           std::shared_ptr<Slice3D>& slice1) const;
    void GenerateRenderer(EditableMesh& editMesh, Slice3D& slice0, Slice3D& slice1) const;
    /// The collider's loop strip; both ends stay open.
    void GenerateCollider(EditableMesh& editMesh) const;
    Strip GenerateStripSide(const Edge2D& edge2D, float xSign) const;
    Strip GenerateStripTopSide(const Edge2D& edge2D, float xSign) const;
    Strip GenerateStripTop(const Edge2D& edge2D) const;
    Strip GenerateStripBottom(const Edge2D& edge2D) const;
    Strip GenerateStripCollider(const Edge2D& edge2D) const;

private:
    Settings settings;
};

} // namespace Vexa
