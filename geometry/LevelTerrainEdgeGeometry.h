#pragma once
// The mesh side of the terrain end-cap item: its stored shape settings, the regeneration of its render and
// collider meshes through GeneratorTerrainEdge, and its two surfaces (0 the open end, 1 the front face facing back
// into the cap). The render mesh continues the parent's texture only when the cap hangs by its open end.

#include "geometry/MeshTypes.h"
#include "geometry/Slice3D.h"
#include "geometry/StripConnection.h"
#include "level/TerrainAppearance.h"

#include "core/OrientedPoint.h"

#include "engine/serial/FieldListFwd.h"

#include <memory>
#include <string>
#include <cstdint>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Stored state and mesh generation of a terrain end cap.
class LevelTerrainEdgeGeometry {
public:
    bool expandTabShape = true; ///< Authoring display flags; not read here.
    bool expandTabRenderer = true;
    bool expandTabCollider = true;
    float width = 4.0f;        ///< Width at the open end, metres.
    float cornerRadius = 1.0f; ///< Corner radius and depth of the cap, metres.
    int32_t meshCornerRezolution = 8;
    int32_t colliderCornerRezolution = 3;
    TerrainAppearance appearance = TerrainAppearance::Normal;
    std::shared_ptr<Slice3D> slice0;
    std::shared_ptr<engine::Mesh> meshForRenderer;
    std::shared_ptr<engine::Mesh> meshForCollider;

    /// The render mesh ("<item>_renderer"); connects only with pivot surface 0, whatever the appearance.
    MeshStats RefreshRendererMesh(const std::string& itemName, const StripConnection& connection);
    /// The collider mesh ("<item>_collider").
    MeshStats RefreshColliderMesh(const std::string& itemName);

    int GetSurfacesCount() const { return 2; }
    /// Surface 0 the zero pose, 1 at (0, 0, cornerRadius) turned half round; the relative position is ignored.
    OrientedPoint GetSurfacePoint(int surfaceIndex) const;
    /// slice0 for 0; none for the closed front and any other index.
    std::shared_ptr<Slice3D> GetSurfaceSlice(int surfaceIndex) const { return surfaceIndex == 0 ? slice0 : nullptr; }
    int32_t GetSlice0TextureDirection() const;

    static engine::FieldList<LevelTerrainEdgeGeometry> Fields();
};

} // namespace Vexa
