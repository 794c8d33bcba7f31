/*
 * Builds the render and collider meshes of a piece that joins two widths, from the same widths and
 * radius but separate corner resolutions. The render refresh also passes slice0 and slice1 to the
 * generator, and neighbours read them through GetSurfaceSlice. The collider refresh leaves those
 * members alone, so the two refreshes do not depend on each other's order.
 */
#include "geometry/LevelTerrainLinkGeometry.h"

#include "geometry/GeneratorTerrainLink.h"

#include "engine/render/Mesh.h"

namespace Vexa {

MeshStats LevelTerrainLinkGeometry::RefreshRendererMesh(const std::string& itemName,
                                                        const StripConnection& connection) {
    // The name is applied at creation; later refreshes refill the same object, which keeps shared
    // pointers to it valid.
    if (!meshForRenderer) {
        meshForRenderer = std::make_shared<engine::Mesh>(itemName + "_renderer");
    }
    GeneratorTerrainLink::Settings settings;
    settings.widthIn = widthIn;
    settings.widthOut = widthOut;
    settings.cornerRadius = cornerRadius;
    settings.cornerRezolution = meshCornerRezolution;
    // Pivot 1 gives false, so the strip runs from the output end; other indices run it from the
    // input end.
    settings.stripAdvanceForward = connection.pivotSurfaceIndex != 1;
    // Both ends are open and have a section, so the parent's slice is taken for either pivot,
    // unlike the end cap, which accepts surface 0 alone.
    if (connection.connected) {
        settings.connectSlice = connection.connectSlice;
        settings.inverseConnect = connection.inverseConnect;
        settings.connectDisplacement = connection.cumulatedDisplacementX;
    }
    return GeneratorTerrainLink(settings).GenerateMesh(false, *meshForRenderer, slice0, slice1);
}

MeshStats LevelTerrainLinkGeometry::RefreshColliderMesh(const std::string& itemName) {
    if (!meshForCollider) {
        meshForCollider = std::make_shared<engine::Mesh>(itemName + "_collider");
    }
    // Direction and connect settings keep their defaults, as the collider does not continue a
    // parent's texture.
    GeneratorTerrainLink::Settings settings;
    settings.widthIn = widthIn;
    settings.widthOut = widthOut;
    settings.cornerRadius = cornerRadius;
    settings.cornerRezolution = colliderCornerRezolution;
    // Receive the collider's end sections, which would otherwise replace the render ones in slice0
    // and slice1.
    std::shared_ptr<Slice3D> dropped0, dropped1;
    return GeneratorTerrainLink(settings).GenerateMesh(true, *meshForCollider, dropped0, dropped1);
}

OrientedPoint LevelTerrainLinkGeometry::GetSurfacePoint(int surfaceIndex) const {
    // The output end is two radii away, whatever the widths: cornerRadius 1.5 puts it at z 3.
    // Other indices fall through to the zero pose.
    if (surfaceIndex == 1) {
        return OrientedPoint(engine::Vector3(0.0f, 0.0f, 2.0f * cornerRadius),
                             engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Up()));
    }
    return OrientedPoint::zero();
}

engine::FieldList<LevelTerrainLinkGeometry> LevelTerrainLinkGeometry::Fields() {
    using G = LevelTerrainLinkGeometry;
    // Both slices are listed, the meshes are not; those come from the refresh methods.
    return engine::FieldList<G>("LevelTerrainLink")
        .Add("expandTabShape", &G::expandTabShape)
        .Add("expandTabRenderer", &G::expandTabRenderer)
        .Add("expandTabCollider", &G::expandTabCollider)
        .Add("widthIn", &G::widthIn)
        .Add("widthOut", &G::widthOut)
        .Add("cornerRadius", &G::cornerRadius)
        .Add("meshCornerRezolution", &G::meshCornerRezolution)
        .Add("colliderCornerRezolution", &G::colliderCornerRezolution)
        .Add("appearance", &G::appearance)
        .Add("slice0", &G::slice0)
        .Add("slice1", &G::slice1);
}

} // namespace Vexa
