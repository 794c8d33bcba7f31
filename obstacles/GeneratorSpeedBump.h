#pragma once
// Render mesh of the speed bump: a circular-arc cross-section swept straight along the bump, closed at both ends
// by caps that slope down to just below the ground. In the mesh's own frame x runs along the bump, y across it and
// z is up; the ground is the plane z = 0 and the arc and caps end buried metres below it.
//
// The arc is the part of a circle of radius `radius` whose centre lies radius - height below the crest, cut where
// it reaches z = -buried; its angle (ArcAngle) is derived from the settings. height + buried must lie in
// (0, 2 * radius]: outside that the arc is not defined and GenerateMesh builds nothing (logged).
//
// A generator is its settings: GenerateMesh is a pure function of them, so generations may run in any order.

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"

#include <optional>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Generator of the speed bump mesh.
class GeneratorSpeedBump {
public:
    /// What one generation makes; the member initialisers are the defaults.
    struct Settings {
        /// Overall length along x, metres.
        float length = 4.0f;
        /// Height of the crest above the ground, metres.
        float height = 0.25f;
        /// Radius of the cross-section arc, metres.
        float radius = 0.5f;
        /// Segments across the arc.
        int rezolution = 10;
        /// Depth below the ground at which the arc and the caps end, metres.
        float buried = 0.02f;
    };

    /// A generator of the mesh the settings describe.
    explicit GeneratorSpeedBump(const Settings& settings) : settings(settings) {}
    /// The settings it generates with.
    const Settings& GetSettings() const { return settings; }

    /// Sub-meshes of the mesh (only sub-mesh 0 receives triangles).
    static constexpr int SUBMESH_COUNT = 2;

    /// Builds the mesh into the engine mesh (cleared first) and returns its statistics.
    MeshStats GenerateMesh(engine::Mesh& mesh) const;
    /// Angle of the arc, degrees: 2 acos((radius - height - buried) / radius); none when the arc is not defined.
    std::optional<float> ArcAngle() const;
    /// Adds the swept strip and both caps; false (nothing added) when the arc is not defined.
    bool Generate(EditableMesh& editMesh) const;

private:
    Settings settings;
};

} // namespace Vexa
