#pragma once
// Render mesh of a box with bevelled edges and corners, used by the push box item and by the object spawner's
// falling box. Sub-mesh 0 holds every face's frame (four corner squares, four margin strips, two bevel strips)
// and the eight corner triangles, textured from fixed areas of one atlas; sub-mesh 1 holds the six middle panels,
// textured at a fixed density centred on each panel. No vertex is shared between pieces, so every piece keeps its
// own flat normal.
//
// A generator is its settings: GenerateMesh is a pure function of them, so generations may run in any order.
// Nothing is clamped: when 2 * (edgeSize + cornerSize) exceeds a face side, that face's margins and
// middle come out inverted. cornerSize must be positive (it divides the texture scales).

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"

#include "core/OrientedPoint.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Generator of the bevelled push box mesh.
class GeneratorPushBox {
public:
    /// What one generation makes; the member initialisers are the defaults.
    struct Settings {
        /// Outer extent of the box along x, y, z, metres; the box is centred on the origin.
        engine::Vector3 size{1.0f, 1.0f, 1.0f};
        /// Inset of each bevel from the box's edges, metres.
        float edgeSize = 0.1f;
        /// Side of the square in each corner of a face's flat area, metres; also sets the texture scale.
        float cornerSize = 0.2f;
    };

    /// A generator of the mesh the settings describe.
    explicit GeneratorPushBox(const Settings& settings) : settings(settings) {}
    /// The settings it generates with.
    const Settings& GetSettings() const { return settings; }

    /// Number of sub-meshes of the generated mesh (frame, middle panels).
    static constexpr int SUBMESH_COUNT = 2;

    /// Builds the mesh into the engine mesh (cleared first) and returns its statistics.
    MeshStats GenerateMesh(engine::Mesh& mesh) const;
    /// Adds the six faces (0 to 5) and then the eight corner triangles.
    void Generate(EditableMesh& editMesh) const;

    /// Outward normal of face f (0 to 5).
    static engine::Vector3 GetFaceNormal(int faceIndex);
    /// Centre of face f on the box surface: the normal times half the box extent along it.
    engine::Vector3 GetFacePosition(int faceIndex) const;
    /// Frame of face f: local z points into the box.
    static engine::Quaternion GetFaceRotation(int faceIndex);
    /// Centre and frame of face f.
    OrientedPoint GetFaceCenter(int faceIndex) const;
    /// Extent (w, h) of face f along its local x and y, metres.
    engine::Vector2 GetFaceSize(int faceIndex) const;
    /// The sixteen points of a face's flat area, four per corner, in face-local (x, y).
    std::array<engine::Vector2, 16> GetFaceFrontLocalVertices(engine::Vector2 faceSize) const;

private:
    void GenerateFace(EditableMesh& editMesh, int faceIndex) const;
    void GenerateCorners(EditableMesh& editMesh) const;

    Settings settings;
};

} // namespace Vexa
