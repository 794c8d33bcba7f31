#pragma once
// The mesh side of the pipe item: a tube laid along a Backbone whose width is the pipe's diameter. It stores the
// authoring state, regenerates the render ring mesh and the collider ring mesh, keeps the end slices for a pipe
// hung on this one, and answers its three anchoring surfaces (0 start, 1 end, 2 top) in the generated object's
// space; a pipe end is a single point. The item component holds one of these.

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

/// Stored state and mesh generation of a pipe.
class LevelPipeGeometry {
public:
    bool editorShowBackbone = false;
    bool editorWarningInvalidBackbone = false;                ///< Set while the path is invalid.
    TerrainAppearance appearance = TerrainAppearance::Normal; ///< Only Normal takes the sideways displacement.
    float radius = 0.5f;                   ///< Stored, metres; the diameter generated is the path's width.
    int32_t outsideResolutionRenderer = 8; ///< Segments of the render ring.
    int32_t outsideResolutionCollider = 8; ///< Segments of the collider ring.
    std::vector<BackboneNode> colliderNodes;
    std::optional<Backbone> backbone;
    /// Sideways shift of the surface points; the mesh itself stays centred on the path.
    DromelX::HorizontalAlign backboneHAlign = DromelX::HorizontalAlign::Center;
    DromelX::VerticalAlign backboneVAlign = DromelX::VerticalAlign::Center; ///< Where the path runs through the ring.
    float meshLengthRezolution = 1.0f;                                      ///< Metres.
    float meshWidthRezolution = 1.0f;                                       ///< Metres.
    Triangulation meshTriangulation = Triangulation::None;
    float colliderLengthRezolution = 1.0f; ///< Overwritten with the render value at every refresh, metres.
    float colliderWidthRezolution = 1.0f;  ///< Metres.
    Triangulation colliderTriangulation = Triangulation::None;
    bool meshShrinkFrontMarginLeft = false;
    bool meshShrinkFrontMarginRight = false;
    bool meshShrinkFrontBottom = false; ///< Close the path's end with a lid.
    bool meshShrinkRearMarginLeft = false;
    bool meshShrinkRearMarginRight = false;
    bool meshShrinkRearBottom = false; ///< Close the path's start with a lid.
    std::shared_ptr<Slice3D> slice0;
    std::shared_ptr<Slice3D> slice1;
    std::shared_ptr<engine::Mesh> meshForRenderer;
    std::shared_ptr<engine::Mesh> meshForCollider;

    /// Gives the pipe the default path when it has none.
    void EnsureBackbone();
    /// Validates the path and regenerates both meshes; false (state kept, warning set, one log line) when invalid.
    bool RefreshShape(const std::string& itemName, const StripConnection& connection, MeshStats& meshStats,
                      MeshStats& colliderStats);
    MeshStats RefreshRendererMesh(const std::string& itemName, const StripConnection& connection);
    MeshStats RefreshColliderMesh(const std::string& itemName);

    int GetSurfacesCount() const { return 3; }
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition, const std::string& itemName);
    std::shared_ptr<Slice3D> GetSurfaceSlice(int surfaceIndex) const;

    static constexpr const char* PHYSICS_MATERIAL = "PhysicsMaterials/Pipe";

    static engine::FieldList<LevelPipeGeometry> Fields();
};

} // namespace Vexa
