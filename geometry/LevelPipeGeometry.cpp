/*
 * Turns a stored path and its settings into two tube meshes, one to render and one to collide
 * with, and answers the anchoring queries of items hung on the pipe. Validation and surface
 * arithmetic are delegated to the shared path helpers, while the ring cross-sections come from the
 * 2D shape factory. The render pass also fills the end slices that are handed out later, so a
 * slice query reflects the last render refresh. Both mesh passes create a default path first if
 * there is none.
 */
#include "geometry/LevelPipeGeometry.h"

#include "geometry/GeneratorPipe.h"
#include "geometry/PathGeometry.h"
#include "geometry/ShapeFactory2D.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace Vexa {

// An existing path is left untouched, so repeated calls are harmless. Both mesh methods
// dereference the optional path and rely on this call coming first.
void LevelPipeGeometry::EnsureBackbone() {
    if (!backbone) {
        backbone.emplace();
    }
}

// The object passes itself to the shared routine, which works on these members directly; the last
// argument is the prefix that marks its log lines as the pipe's.
bool LevelPipeGeometry::RefreshShape(const std::string& itemName, const StripConnection& connection,
                                     MeshStats& meshStats, MeshStats& colliderStats) {
    return pathgeometry::RefreshShape(*this, itemName, connection, meshStats, colliderStats,
                                      "[LevelPipe] LevelPipe->RefreshShape: ");
}

MeshStats LevelPipeGeometry::RefreshRendererMesh(const std::string& itemName, const StripConnection& connection) {
    EnsureBackbone();
    // The mesh object is made once and refilled on later refreshes, so holders of the pointer keep
    // seeing the current mesh. A later change of itemName does not rename it.
    if (!meshForRenderer) {
        meshForRenderer = std::make_shared<engine::Mesh>(itemName);
    }
    const GeneratorPipe generator(pathgeometry::RendererSettings<GeneratorPipe>(*this, backboneVAlign, connection));
    return generator.GenerateMesh(*backbone, ShapeFactory2D::GetPipeMesh(outsideResolutionRenderer), *meshForRenderer,
                                  slice0, slice1);
}

MeshStats LevelPipeGeometry::RefreshColliderMesh(const std::string& itemName) {
    EnsureBackbone();
    if (!meshForCollider) {
        meshForCollider = std::make_shared<engine::Mesh>(itemName + "_collider");
    }
    const GeneratorPipe generator(pathgeometry::ColliderSettings<GeneratorPipe>(*this, backboneVAlign));
    // The collider pass must hand over slices too, but its ring may have a different segment count
    // from the render ring. These locals take them, so that slice0 and slice1 keep describing the
    // rendered ends.
    std::shared_ptr<Slice3D> dropped0, dropped1;
    return generator.GenerateMesh(*backbone, ShapeFactory2D::GetPipeCollider(outsideResolutionCollider),
                                  *meshForCollider, dropped0, dropped1);
}

OrientedPoint LevelPipeGeometry::GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                                 const std::string& itemName) {
    return PathSurfaces::GetSurfacePoint(colliderNodes, backbone, colliderLengthRezolution, backboneHAlign, false,
                                         surfaceIndex, relativePosition,
                                         "[LevelPipe] LevelPipe->GetSurfacePoint: ", itemName);
}

// Only the two ends have a cross-section: the top surface, index 2, and any other index give null,
// as does an end whose slice has not been generated yet.
std::shared_ptr<Slice3D> LevelPipeGeometry::GetSurfaceSlice(int surfaceIndex) const {
    return surfaceIndex == 0 ? slice0 : surfaceIndex == 1 ? slice1 : nullptr;
}

engine::FieldList<LevelPipeGeometry> LevelPipeGeometry::Fields() {
    using G = LevelPipeGeometry;
    // The strings are the stored names, so renaming one cuts off data already saved under it. The
    // two meshes are absent because they are regenerated, whereas the end slices are stored with
    // the pipe.
    return engine::FieldList<G>("LevelPipe")
        .Add("editorShowBackbone", &G::editorShowBackbone)
        .Add("editorWarningInvalidBackbone", &G::editorWarningInvalidBackbone)
        .Add("appearance", &G::appearance)
        .Add("radius", &G::radius)
        .Add("outsideResolutionRenderer", &G::outsideResolutionRenderer)
        .Add("outsideResolutionCollider", &G::outsideResolutionCollider)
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
