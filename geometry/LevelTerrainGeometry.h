#pragma once
// The mesh side of the terrain item: the authoring state it stores (path, alignment, resolutions, fades, end
// slices, collider nodes), the regeneration of its render mesh (four sub-meshes: walls, margins, top, bottom) and
// collider mesh, and its three anchoring surfaces in the generated object's space. The item component (anchoring,
// renderer and collider wiring, the bake) holds one of these and passes in what the anchoring decides.

#include "geometry/Backbone.h"
#include "geometry/MeshTypes.h"
#include "geometry/PathSurfaces.h"
#include "geometry/Slice3D.h"
#include "geometry/StripConnection.h"
#include "level/TerrainAppearance.h"

#include "core/OrientedPoint.h"
#include "core/utils/Utils.h"

#include "engine/serial/FieldListFwd.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <cstdint>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Stored state and mesh generation of a terrain piece.
class LevelTerrainGeometry {
public:
    bool editorShowBackbone = false;           ///< Authoring display flag; not read here.
    bool editorWarningInvalidBackbone = false; ///< Set while the last shape refresh found the path invalid.
    TerrainAppearance appearance = TerrainAppearance::Normal;
    std::vector<BackboneNode> colliderNodes; ///< The path at the collider length resolution, for surface points.
    std::optional<Backbone> backbone;        ///< The path; none until the item is first initialised.
    DromelX::HorizontalAlign backboneHAlign = DromelX::HorizontalAlign::Center;
    DromelX::VerticalAlign backboneVAlign = DromelX::VerticalAlign::Center; ///< Stored; terrain does not read it.
    float meshLengthRezolution = 1.0f; ///< Node spacing of the render mesh, metres.
    float meshWidthRezolution = 1.0f;  ///< Piece width across the render strips, metres.
    Triangulation meshTriangulation = Triangulation::None;
    float colliderLengthRezolution = 1.0f; ///< Overwritten with the render value by every valid refresh, metres.
    float colliderWidthRezolution = 1.0f;  ///< Likewise, metres.
    Triangulation colliderTriangulation = Triangulation::None;
    bool meshShrinkFrontMarginLeft = false;
    bool meshShrinkFrontMarginRight = false;
    bool meshShrinkFrontBottom = false;
    bool meshShrinkRearMarginLeft = false;
    bool meshShrinkRearMarginRight = false;
    bool meshShrinkRearBottom = false;
    std::shared_ptr<Slice3D> slice0; ///< Render section at the path's start, for the pieces hung there.
    std::shared_ptr<Slice3D> slice1; ///< Render section at the path's end.
    /// Generated meshes, created by the first refresh and regenerated in place.
    std::shared_ptr<engine::Mesh> meshForRenderer;
    std::shared_ptr<engine::Mesh> meshForCollider;

    /// Gives the piece the default path (4 m long, 4 m wide) when it has none.
    void EnsureBackbone();
    /// Validates the path and regenerates both meshes; false (meshes, slices and nodes kept, warning set, one log
    /// line) when the path is invalid.
    bool RefreshShape(const std::string& itemName, const StripConnection& connection, MeshStats& meshStats,
                      MeshStats& colliderStats);
    /// Regenerates the render mesh and both end slices.
    MeshStats RefreshRendererMesh(const std::string& itemName, const StripConnection& connection);
    /// Regenerates the collider mesh (no connection, no margin fades).
    MeshStats RefreshColliderMesh(const std::string& itemName);

    int GetSurfacesCount() const { return 3; }
    /// Surface point in the generated object's space (see PathSurfaces).
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition, const std::string& itemName);
    /// slice0 for 0, slice1 for 1, null otherwise.
    std::shared_ptr<Slice3D> GetSurfaceSlice(int surfaceIndex) const;
    /// textureDirection of the bottom edge of slice0 (0 without a slice).
    int32_t GetSlice0TextureDirection() const;
    /// textureDirection of the bottom edge of slice1 (0 without a slice).
    int32_t GetSlice1TextureDirection() const;

    /// Resource path of the collider's physics material.
    static constexpr const char* PHYSICS_MATERIAL = "PhysicsMaterials/Terrain";

    static engine::FieldList<LevelTerrainGeometry> Fields();
};

} // namespace Vexa
