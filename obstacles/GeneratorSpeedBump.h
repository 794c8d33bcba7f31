#pragma once
// Render mesh of the speed bump: a circular-arc cross-section swept straight along the bump, closed at both ends
// by caps that slope down to just below the ground. In the mesh's own frame x runs along the bump, y across it and
// z is up; the ground is the plane z = 0 and the arc and caps end buried metres below it.
//
// The arc is the part of a circle of radius `radius` whose centre lies radius - height below the crest, cut where
// it reaches z = -buried; its angle (arcAngle) is derived at every generation. height + buried must lie in
// (0, 2 * radius]: outside that the arc is not defined and GenerateMesh builds nothing (logged).
//
// The settings are process-wide: callers call ResetSettings, assign the sizes, then GenerateMesh. Not reentrant.

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"

namespace engine {
class Mesh;
}

namespace Vexa {

/// Static generator of the speed bump mesh.
class GeneratorSpeedBump {
public:
    /// Overall length along x, metres.
    static inline float length = 4.0f;
    /// Height of the crest above the ground, metres.
    static inline float height = 0.25f;
    /// Radius of the cross-section arc, metres.
    static inline float radius = 0.5f;
    /// Segments across the arc.
    static inline int rezolution = 10;
    /// Angle of the arc, degrees; derived, recomputed by every generation.
    static inline float arcAngle = 180.0f;
    /// Depth below the ground at which the arc and the caps end, metres.
    static inline float buried = 0.02f;

    /// Sub-meshes of the mesh (only sub-mesh 0 receives triangles).
    static constexpr int SUBMESH_COUNT = 2;

    /// Restores length, height and radius; rezolution, arcAngle and buried are kept.
    static void ResetSettings();
    /// Builds the mesh into the engine mesh (cleared first) and returns its statistics.
    static MeshStats GenerateMesh(engine::Mesh& mesh);
    /// Adds the swept strip and both caps; false (nothing added) when the arc is not defined.
    static bool Generate(EditableMesh& editMesh);
};

} // namespace Vexa
