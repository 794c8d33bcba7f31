/*
 * Extrudes the stored path into a render mesh and a collider mesh and answers where neighbouring
 * pieces attach. RefreshShape is the full route: the shared template in pathgeometry checks the
 * path, copies the render resolutions to the collider fields, samples colliderNodes, then calls
 * back into the two mesh refreshes here. The render refresh passes slice0 and slice1 to the
 * generator, and the slice queries read them later. Surface points come from colliderNodes, so
 * they follow the last valid refresh.
 */
#include "geometry/LevelTerrainGeometry.h"

#include "geometry/GeneratorTerrain.h"
#include "geometry/PathGeometry.h"
#include "geometry/ShapeFactory2D.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace Vexa {

void LevelTerrainGeometry::EnsureBackbone() {
    // An existing path is left untouched. The mesh refreshes dereference backbone without a test,
    // so they call this first.
    if (!backbone) {
        backbone.emplace();
    }
}

bool LevelTerrainGeometry::RefreshShape(const std::string& itemName, const StripConnection& connection,
                                        MeshStats& meshStats, MeshStats& colliderStats) {
    // The render settings win: with meshLengthRezolution 0.5 and colliderLengthRezolution 2, both
    // end up at 0.5 and the nodes are sampled at 0.5. On an invalid path the two stats arguments
    // keep the values the caller gave them.
    return pathgeometry::RefreshShape(*this, itemName, connection, meshStats, colliderStats,
                                      "[LevelTerrain] TerrainBlock->RefreshShape: ");
}

MeshStats LevelTerrainGeometry::RefreshRendererMesh(const std::string& itemName, const StripConnection& connection) {
    // Guarantees that a path exists, not that it is valid; RefreshShape makes that check before it
    // calls here.
    EnsureBackbone();
    if (!meshForRenderer) {
        // The render mesh carries the plain item name, without a suffix, and keeps it after a
        // later rename.
        meshForRenderer = std::make_shared<engine::Mesh>(itemName);
    }
    // Pivot surface 1 makes the strip advance backwards; other pivots, such as 0 or 2, leave it
    // forward.
    const GeneratorTerrain generator(
        pathgeometry::RendererSettings<GeneratorTerrain>(*this, backboneHAlign, connection));
    return generator.GenerateMesh(*backbone, ShapeFactory2D::GetTerrainMesh(), *meshForRenderer, slice0, slice1);
}

MeshStats LevelTerrainGeometry::RefreshColliderMesh(const std::string& itemName) {
    EnsureBackbone();
    if (!meshForCollider) {
        meshForCollider = std::make_shared<engine::Mesh>(itemName + "_collider");
    }
    // Reads the collider's own resolution fields. Through RefreshShape they already equal the
    // render values; a direct call uses whatever they hold.
    const GeneratorTerrain generator(pathgeometry::ColliderSettings<GeneratorTerrain>(*this, backboneHAlign));
    // The generator needs somewhere to put its end sections; the members must keep those of the
    // render mesh, which neighbours continue.
    std::shared_ptr<Slice3D> dropped0, dropped1;
    return generator.GenerateMesh(*backbone, ShapeFactory2D::GetTerrainCollider(), *meshForCollider, dropped0,
                                  dropped1);
}

OrientedPoint LevelTerrainGeometry::GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                                    const std::string& itemName) {
    // colliderNodes and colliderLengthRezolution belong together: a valid refresh samples the
    // nodes at the spacing it has just stored there. Changing one without the other breaks that
    // match.
    return PathSurfaces::GetSurfacePoint(colliderNodes, backbone, colliderLengthRezolution, backboneHAlign, true,
                                         surfaceIndex, relativePosition,
                                         "[LevelTerrain] TerrainBlock->GetSurfacePoint: ", itemName);
}

std::shared_ptr<Slice3D> LevelTerrainGeometry::GetSurfaceSlice(int surfaceIndex) const {
    // Surface 2 is a valid anchoring surface but has no end section, so it gives null as
    // out-of-range indices do.
    return surfaceIndex == 0 ? slice0 : surfaceIndex == 1 ? slice1 : nullptr;
}

int32_t LevelTerrainGeometry::GetSlice0TextureDirection() const {
    // A result of 0 can also mean that the slice or its edge is absent.
    const Edge3D* bottom = slice0 ? slice0->FindEdge(5) : nullptr;
    return bottom ? bottom->textureDirection : 0;
}

int32_t LevelTerrainGeometry::GetSlice1TextureDirection() const {
    const Edge3D* bottom = slice1 ? slice1->FindEdge(5) : nullptr;
    return bottom ? bottom->textureDirection : 0;
}

engine::FieldList<LevelTerrainGeometry> LevelTerrainGeometry::Fields() {
    using G = LevelTerrainGeometry;
    // The meshes and their pointers stay out of the list; the path, nodes and both slices are in
    // it.
    return engine::FieldList<G>("LevelTerrain")
        .Add("editorShowBackbone", &G::editorShowBackbone)
        .Add("editorWarningInvalidBackbone", &G::editorWarningInvalidBackbone)
        .Add("appearance", &G::appearance)
        .Add("colliderNodes", &G::colliderNodes)
        .Add("backbone", &G::backbone)
        .Add("backboneHAlign", &G::backboneHAlign)
        .Add("backboneVAlign", &G::backboneVAlign)
        .Add("meshLengthRezolution", &G::meshLengthRezolution)
        .Add("meshWidthRezolution", &G::meshWidthRezolution)
        .Add("meshTriangulation", &G::meshTriangulation)
        .Add("colliderLengthRezolution", &G::colliderLengthRezolution)
        .Add("colliderWidthRezolution", &G::colliderWidthRezolution)
        .Add("colliderTriangulation", &G::colliderTriangulation)
        .Add("meshShrinkFrontMarginLeft", &G::meshShrinkFrontMarginLeft)
        .Add("meshShrinkFrontMarginRight", &G::meshShrinkFrontMarginRight)
        .Add("meshShrinkFrontBottom", &G::meshShrinkFrontBottom)
        .Add("meshShrinkRearMarginLeft", &G::meshShrinkRearMarginLeft)
        .Add("meshShrinkRearMarginRight", &G::meshShrinkRearMarginRight)
        .Add("meshShrinkRearBottom", &G::meshShrinkRearBottom)
        .Add("slice0", &G::slice0)
        .Add("slice1", &G::slice1);
}

} // namespace Vexa
