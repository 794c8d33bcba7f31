#include "geometry/LevelTerrainEdgeGeometry.h"

#include "geometry/GeneratorTerrainEdge.h"

#include "engine/render/Mesh.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

MeshStats LevelTerrainEdgeGeometry::RefreshRendererMesh(const std::string& itemName,
                                                        const StripConnection& connection) {
    if (!meshForRenderer) {
        meshForRenderer = std::make_shared<engine::Mesh>(itemName + "_renderer");
    }
    GeneratorTerrainEdge::ResetSettings();
    GeneratorTerrainEdge::width = width;
    GeneratorTerrainEdge::cornerRadius = cornerRadius;
    GeneratorTerrainEdge::cornerRezolution = meshCornerRezolution;
    GeneratorTerrainEdge::stripAdvanceForward = true;
    if (connection.connected && connection.pivotSurfaceIndex == 0) {
        GeneratorTerrainEdge::connectSlice = connection.connectSlice;
        GeneratorTerrainEdge::inverseConnect = connection.inverseConnect;
        GeneratorTerrainEdge::connectDisplacement = connection.cumulatedDisplacementX;
    }
    const MeshStats stats = GeneratorTerrainEdge::GenerateMesh(false, *meshForRenderer, slice0);
    GeneratorTerrainEdge::ResetSettings();
    return stats;
}

MeshStats LevelTerrainEdgeGeometry::RefreshColliderMesh(const std::string& itemName) {
    if (!meshForCollider) {
        meshForCollider = std::make_shared<engine::Mesh>(itemName + "_collider");
    }
    GeneratorTerrainEdge::ResetSettings();
    GeneratorTerrainEdge::width = width;
    GeneratorTerrainEdge::cornerRadius = cornerRadius;
    GeneratorTerrainEdge::cornerRezolution = colliderCornerRezolution;
    std::shared_ptr<Slice3D> dropped;
    const MeshStats stats = GeneratorTerrainEdge::GenerateMesh(true, *meshForCollider, dropped);
    GeneratorTerrainEdge::ResetSettings();
    return stats;
}

OrientedPoint LevelTerrainEdgeGeometry::GetSurfacePoint(int surfaceIndex) const {
    if (surfaceIndex == 1) {
        return OrientedPoint(engine::Vector3(0.0f, 0.0f, cornerRadius),
                             engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Up()));
    }
    return OrientedPoint::zero();
}

int32_t LevelTerrainEdgeGeometry::GetSlice0TextureDirection() const {
    const Edge3D* bottom = slice0 ? slice0->FindEdge(5) : nullptr;
    return bottom ? bottom->textureDirection : 0;
}

engine::FieldList<LevelTerrainEdgeGeometry> LevelTerrainEdgeGeometry::Fields() {
    using G = LevelTerrainEdgeGeometry;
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
