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
// The settings are process-wide: callers call ResetSettings, assign the sizes, then GenerateMesh. Not reentrant.

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"

namespace engine {
class Mesh;
}

namespace Vexa {

/// Static generator of the hammer meshes.
class GeneratorHammer {
public:
    /// Handle diameter, metres; the hinge's radius equals it.
    static inline float handleDiameter = 0.25f;
    /// Distance from the hinge axis to the far side of the head, metres.
    static inline float hammerLength = 5.0f;
    /// Head diameter, metres.
    static inline float headDiameter = 1.0f;
    /// Head length along x, metres.
    static inline float headLength = 2.0f;
    /// How far the sleeve reaches beyond the head's near side, metres.
    static inline float handleLinkLength = 0.666f;
    /// Sleeve diameter, metres.
    static inline float handleLinkDiameter = 0.4f;
    /// Segments around the head.
    static inline int headResolution = 24;
    /// Width of each of the head's end bands, metres.
    static inline float headMargin = 0.5f;
    /// Segments around the handle and the sleeve.
    static inline int handleResolution = 8;
    /// Segments around the hinge.
    static inline int hingeResolution = 24;

    /// Sub-meshes of the render mesh.
    static constexpr int RENDERER_SUBMESH_COUNT = 6;

    /// Restores the four sizes and the two sleeve values; resolutions and headMargin are kept.
    static void ResetSettings();
    /// Builds the collider mesh (one sub-mesh) or the render mesh (six) into the engine mesh, which is cleared
    /// first, and returns its statistics.
    static MeshStats GenerateMesh(engine::Mesh& mesh, bool isCollider);
    /// Adds hinge, handle, sleeve and head to a builder with six sub-meshes.
    static void GenerateRenderer(EditableMesh& editMesh);
    /// Adds the head as one closed cylinder to sub-mesh 0.
    static void GenerateCollider(EditableMesh& editMesh);
};

} // namespace Vexa
