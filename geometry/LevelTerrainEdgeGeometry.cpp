/*
 * Copies the cap's stored width, radius and corner resolution into generator settings, once for
 * the render mesh and once for the collider. The render refresh also hands slice0 to the
 * generator, and the surface and texture queries read it afterwards, so they reflect the last
 * render refresh or the stored slice. The surface pose depends on cornerRadius alone and needs no
 * mesh.
 */
#include "geometry/LevelTerrainEdgeGeometry.h"

#include "geometry/GeneratorTerrainEdge.h"

#include "engine/render/Mesh.h"

namespace Vexa {

MeshStats LevelTerrainEdgeGeometry::RefreshRendererMesh(const std::string& itemName,
                                                        const StripConnection& connection) {
    // Created on the first call and reused later, so holders of the pointer keep the same object.
    // A later change of itemName does not rename it.
    if (!meshForRenderer) {
        meshForRenderer = std::make_shared<engine::Mesh>(itemName + "_renderer");
    }
    GeneratorTerrainEdge::Settings settings;
    settings.width = width;
    settings.cornerRadius = cornerRadius;
    settings.cornerRezolution = meshCornerRezolution;
    settings.stripAdvanceForward = true;
    // The front is closed and has no section to continue, so a cap hung by surface 1 keeps the
    // default connect settings.
    if (connection.connected && connection.pivotSurfaceIndex == 0) {
        settings.connectSlice = connection.connectSlice;
        settings.inverseConnect = connection.inverseConnect;
        settings.connectDisplacement = connection.cumulatedDisplacementX;
    }
    return GeneratorTerrainEdge(settings).GenerateMesh(false, *meshForRenderer, slice0);
}

MeshStats LevelTerrainEdgeGeometry::RefreshColliderMesh(const std::string& itemName) {
    if (!meshForCollider) {
        meshForCollider = std::make_shared<engine::Mesh>(itemName + "_collider");
    }
    GeneratorTerrainEdge::Settings settings;
    settings.width = width;
    settings.cornerRadius = cornerRadius;
    settings.cornerRezolution = colliderCornerRezolution;
    // Takes the collider's section, so that slice0 keeps the one from the render mesh.
    std::shared_ptr<Slice3D> dropped;
    return GeneratorTerrainEdge(settings).GenerateMesh(true, *meshForCollider, dropped);
}

OrientedPoint LevelTerrainEdgeGeometry::GetSurfacePoint(int surfaceIndex) const {
    // With cornerRadius 1.5 the front lies at (0, 0, 1.5). Indices other than 1 are not rejected
    // and give the zero pose.
    if (surfaceIndex == 1) {
        return OrientedPoint(engine::Vector3(0.0f, 0.0f, cornerRadius),
                             engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Up()));
    }
    return OrientedPoint::zero();
}

int32_t LevelTerrainEdgeGeometry::GetSlice0TextureDirection() const {
    // Both the slice and the edge may be absent, and either case gives 0.
    const Edge3D* bottom = slice0 ? slice0->FindEdge(5) : nullptr;
    return bottom ? bottom->textureDirection : 0;
}

engine::FieldList<LevelTerrainEdgeGeometry> LevelTerrainEdgeGeometry::Fields() {
    using G = LevelTerrainEdgeGeometry;
    // The two meshes are not listed while slice0 is, so a section can be present before a mesh has
    // been generated.
    return engine::FieldList<G>("LevelTerrainEdge")
        .Add("expandTabShape", &G::expandTabShape)
        .Add("expandTabRenderer", &G::expandTabRenderer)
        .Add("expandTabCollider", &G::expandTabCollider)
        .Add("width", &G::width)
        .Add("cornerRadius", &G::cornerRadius)
        .Add("meshCornerRezolution", &G::meshCornerRezolution)
        .Add("colliderCornerRezolution", &G::colliderCornerRezolution)
        .Add("appearance", &G::appearance)
        .Add("slice0", &G::slice0);
}

} // namespace Vexa
