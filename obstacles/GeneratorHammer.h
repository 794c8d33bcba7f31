#pragma once
// Render and collider meshes of the swinging hammer, in hammer space: the hinge at the origin with its axis along
// y, the handle running along -z, and the cylindrical head with its axis along x through (0, 0, zh), where
// zh = headDiameter / 2 - hammerLength (the head's far side lies hammerLength from the hinge axis).
//
// The render mesh has six sub-meshes: 0 head middle band, 1 head end bands, 2 head caps, 3 handle with its end
// cap, 4 sleeve (where the handle enters the head) with its cap, 5 hinge with both caps. The collider mesh is the
// head alone as one closed cylinder. Every ring starts at 90 degrees (the head's first point faces the hinge) and
// steps by 360 / resolution in whole degrees; no vertex is shared between pieces.
//
// A generator is its settings: GenerateMesh is a pure function of them, so generations may run in any order.

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"

namespace engine {
class Mesh;
}

namespace Vexa {

/// Generator of the hammer meshes.
class GeneratorHammer {
public:
    /// What one generation makes; the member initialisers are the defaults.
    struct Settings {
        /// Handle diameter, metres; the hinge's radius equals it.
        float handleDiameter = 0.25f;
        /// Distance from the hinge axis to the far side of the head, metres.
        float hammerLength = 5.0f;
        /// Head diameter, metres.
        float headDiameter = 1.0f;
        /// Head length along x, metres.
        float headLength = 2.0f;
        /// How far the sleeve reaches beyond the head's near side, metres.
        float handleLinkLength = 0.666f;
        /// Sleeve diameter, metres.
        float handleLinkDiameter = 0.4f;
        /// Segments around the head.
        int headResolution = 24;
        /// Width of each of the head's end bands, metres.
        float headMargin = 0.5f;
        /// Segments around the handle and the sleeve.
        int handleResolution = 8;
        /// Segments around the hinge.
        int hingeResolution = 24;
    };

    /// A generator of the mesh the settings describe.
    explicit GeneratorHammer(const Settings& settings) : settings(settings) {}
    /// The settings it generates with.
    const Settings& GetSettings() const { return settings; }

    /// Sub-meshes of the render mesh.
    static constexpr int RENDERER_SUBMESH_COUNT = 6;

    /// Builds the collider mesh (one sub-mesh) or the render mesh (six) into the engine mesh, which is cleared
    /// first, and returns its statistics.
    MeshStats GenerateMesh(engine::Mesh& mesh, bool isCollider) const;
    /// Adds hinge, handle, sleeve and head to a builder with six sub-meshes.
    void GenerateRenderer(EditableMesh& editMesh) const;
    /// Adds the head as one closed cylinder to sub-mesh 0.
    void GenerateCollider(EditableMesh& editMesh) const;

private:
    Settings settings;
};

} // namespace Vexa
