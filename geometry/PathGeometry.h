#pragma once
// What the two path-extruded geometry parts (LevelTerrainGeometry, LevelPipeGeometry) do alike: revalidate the path
// and regenerate both meshes, and hand their render-mesh settings and the anchoring to their generator. Both keep
// these settings under the same field names; each passes its own generator, path alignment and log prefix.

#include "geometry/MeshTypes.h"
#include "geometry/StripConnection.h"
#include "geometry/TerrainAppearance.h"

#include "engine/core/Log.h"

#include <string>

namespace Vexa::pathgeometry {

/// Marks the path dirty and, when it is valid, copies the mesh resolutions to the collider, takes the collider's
/// nodes and regenerates both meshes; an invalid path logs "<logPrefix> Canceled! ..." and sets the editor warning.
template <class Geometry>
bool RefreshShape(Geometry& geometry, const std::string& itemName, const StripConnection& connection,
                  MeshStats& meshStats, MeshStats& colliderStats, const char* logPrefix) {
    geometry.EnsureBackbone();
    geometry.backbone->SetDirty();
    if (!geometry.backbone->IsValid()) {
        engine::Log::Warning(logPrefix, " Canceled! Backbone not valid for '", itemName, "'");
        geometry.editorWarningInvalidBackbone = true;
        return false;
    }
    geometry.editorWarningInvalidBackbone = false;
    geometry.colliderLengthRezolution = geometry.meshLengthRezolution;
    geometry.colliderWidthRezolution = geometry.meshWidthRezolution;
    geometry.colliderTriangulation = geometry.meshTriangulation;
    geometry.colliderNodes = geometry.backbone->GetNodes(geometry.meshLengthRezolution, -1.0f, -1.0f);
    meshStats = geometry.RefreshRendererMesh(itemName, connection);
    colliderStats = geometry.RefreshColliderMesh(itemName);
    return true;
}

/// Generator G's settings for a render mesh: the geometry's resolutions, fades and path alignment, and the parent's
/// slice to continue; only the plain appearance carries the sideways shift into its texture.
template <class G, class Geometry, class Align>
typename G::Settings RendererSettings(const Geometry& geometry, Align backboneAlign,
                                      const StripConnection& connection) {
    typename G::Settings settings;
    settings.widthRezolution = geometry.meshWidthRezolution;
    settings.lengthRezolution = geometry.meshLengthRezolution;
    settings.triangulation = geometry.meshTriangulation;
    settings.backboneAlign = backboneAlign;
    settings.fadeFrontMarginLeft = geometry.meshShrinkFrontMarginLeft;
    settings.fadeFrontMarginRight = geometry.meshShrinkFrontMarginRight;
    settings.fadeFrontBottom = geometry.meshShrinkFrontBottom;
    settings.fadeRearMarginLeft = geometry.meshShrinkRearMarginLeft;
    settings.fadeRearMarginRight = geometry.meshShrinkRearMarginRight;
    settings.fadeRearBottom = geometry.meshShrinkRearBottom;
    settings.stripAdvanceForward = connection.pivotSurfaceIndex != 1;
    if (connection.connected) {
        settings.connectSlice = connection.connectSlice;
        settings.inverseConnect = connection.inverseConnect;
        if (geometry.appearance == TerrainAppearance::Normal) {
            settings.connectDisplacement = connection.cumulatedDisplacementX;
        }
    }
    return settings;
}

/// Generator G's settings for a collider mesh: the geometry's collider resolutions, its path alignment and its two
/// end lids; no margin fades and no texture continuation.
template <class G, class Geometry, class Align>
typename G::Settings ColliderSettings(const Geometry& geometry, Align backboneAlign) {
    typename G::Settings settings;
    settings.widthRezolution = geometry.colliderWidthRezolution;
    settings.lengthRezolution = geometry.colliderLengthRezolution;
    settings.triangulation = geometry.colliderTriangulation;
    settings.backboneAlign = backboneAlign;
    settings.fadeFrontBottom = geometry.meshShrinkFrontBottom;
    settings.fadeRearBottom = geometry.meshShrinkRearBottom;
    return settings;
}

} // namespace Vexa::pathgeometry
