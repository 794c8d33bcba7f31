#pragma once
// The rounded cap that closes the open end of a terrain piece. Seen from above its outline leaves the piece's two
// side walls, turns inwards through a quarter circle of cornerRadius on each side and meets in a flat front face
// cornerRadius ahead of the joint; its cross-section is the terrain's (walls, margins, top, bottom, 1.2 m deep).
// The cap's frame: origin at the middle of the top edge of the open end, x across to the right, y up, z forward
// out of the piece it closes. The joint at z = 0 stays open in both meshes.
//
// A generator is its settings: GenerateMesh is a pure function of them. A corner resolution below 1 is taken
// as 1, and a radius not above 0 as no rounding (both outside what the editor offers).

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

/// Terrain end-cap generator.
class GeneratorTerrainEdge {
public:
    /// What one generation makes; the member initialisers are the defaults.
    struct Settings {
        float width = 8.0f; ///< Width at the open end, metres.
        /// Radius of both corners and depth of the cap, metres.
        float cornerRadius = LevelEditorConfig::terrainCornerRadius;
        int32_t cornerRezolution = 3; ///< Steps per quarter circle.
        std::shared_ptr<const Slice3D> connectSlice;
        bool stripAdvanceForward = true;
        bool inverseConnect = false;
        float connectDisplacement = 0.0f; ///< Metres.
    };

    /// A generator of the mesh the settings describe.
    explicit GeneratorTerrainEdge(const Settings& settings) : settings(settings) {}
    /// The settings it generates with.
    const Settings& GetSettings() const { return settings; }

    /// Fills the mesh (one sub-mesh for the collider, four for the render mesh) and returns its statistics;
    /// slice0 receives the render mesh's cross-section at the open end (empty for the collider).
    MeshStats GenerateMesh(bool isCollider, engine::Mesh& mesh, std::shared_ptr<Slice3D>& slice0) const;
    /// The six render strips, textured, with their first rows in slice0.
    void GenerateRenderer(EditableMesh& editMesh, Slice3D& slice0) const;
    /// The collider's loop strip and its front lid.
    void GenerateCollider(EditableMesh& editMesh) const;
    Strip GenerateStripSide(const Edge2D& edge2D, float xSign) const;
    Strip GenerateStripTopSide(const Edge2D& edge2D, float xSign) const;
    Strip GenerateStripTop(const Edge2D& edge2D) const;
    Strip GenerateStripBottom(const Edge2D& edge2D) const;
    Strip GenerateStripCollider(const Edge2D& edge2D) const;
    /// Closes the collider's front at z = cornerRadius.
    void CreateColliderLid(EditableMesh& editMesh) const;

private:
    Settings settings;
};

} // namespace Vexa
