#pragma once
// The mesh side of the terrain width-link item: its stored shape settings, the regeneration of its render and
// collider meshes through GeneratorTerrainLink, and its two open surfaces (0 the input end, 1 the output end facing
// back into the link), each with its cross-section for the neighbouring pieces.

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

/// Stored state and mesh generation of a terrain width link.
class LevelTerrainLinkGeometry {
public:
    bool expandTabShape = true; ///< Authoring display flags; not read here.
    bool expandTabRenderer = true;
    bool expandTabCollider = true;
    float widthIn = 5.0f;      ///< Width at surface 0, metres.
    float widthOut = 1.0f;     ///< Width at surface 1, metres.
    float cornerRadius = 1.0f; ///< Metres.
    int32_t meshCornerRezolution = 8;
    int32_t colliderCornerRezolution = 3;
    TerrainAppearance appearance = TerrainAppearance::Normal;
    std::shared_ptr<Slice3D> slice0;
    std::shared_ptr<Slice3D> slice1;
    std::shared_ptr<engine::Mesh> meshForRenderer;
    std::shared_ptr<engine::Mesh> meshForCollider;

    /// The render mesh ("<item>_renderer"); textured from the output end when hung by surface 1; the connect
    /// displacement is passed whatever the appearance.
    MeshStats RefreshRendererMesh(const std::string& itemName, const StripConnection& connection);
    /// The collider mesh ("<item>_collider"), open at both ends.
    MeshStats RefreshColliderMesh(const std::string& itemName);

    int GetSurfacesCount() const { return 2; }
    /// Surface 0 the zero pose, 1 at (0, 0, 2 * cornerRadius) turned half round.
    OrientedPoint GetSurfacePoint(int surfaceIndex) const;
    std::shared_ptr<Slice3D> GetSurfaceSlice(int surfaceIndex) const {
        return surfaceIndex == 0 ? slice0 : surfaceIndex == 1 ? slice1 : nullptr;
    }

    static engine::FieldList<LevelTerrainLinkGeometry> Fields();
};

} // namespace Vexa
